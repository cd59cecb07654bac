.y
y
.yÿÿÿ
Filslutsindikering
