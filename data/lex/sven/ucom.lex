.u
u
.uÿÿÿ
Filslutsindikering
