.a
a
.aÿÿÿ
Filslutsindikering
