.c
c
.cÿÿÿ
Filslutsindikering
