.x
x
.xÿÿÿ
Filslutsindikering
