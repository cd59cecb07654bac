.f
f
.fÿÿÿ
Filslutsindikering
