Vokabo lexikon
.c
c
.cÿÿÿ
Filslutsindikering
