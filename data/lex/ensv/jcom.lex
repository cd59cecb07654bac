.j
j
.jÿÿÿ
Filslutsindikering
