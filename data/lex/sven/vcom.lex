.v
v
.vÿÿÿ
Filslutsindikering
