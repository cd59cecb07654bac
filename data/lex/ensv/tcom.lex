.t
t
.tÿÿÿ
Filslutsindikering
