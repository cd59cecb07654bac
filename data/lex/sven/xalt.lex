Vokabo lexikon
.x
x
.xÿÿÿ
Filslutsindikering
