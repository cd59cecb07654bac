.l
l
.lÿÿÿ
Filslutsindikering
