.s
s
.sÿÿÿ
Filslutsindikering
