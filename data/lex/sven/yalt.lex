Vokabo lexikon
.y
y
.yÿÿÿ
Filslutsindikering
