.b
b
.bÿÿÿ
Filslutsindikering
