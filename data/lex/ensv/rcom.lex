.r
r
.rÿÿÿ
Filslutsindikering
