.d
d
.dÿÿÿ
Filslutsindikering
