.z
z
.zÿÿÿ
Filslutsindikering
