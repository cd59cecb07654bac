Vokabo lexikon
.v
v
.vÿÿÿ
Filslutsindikering
