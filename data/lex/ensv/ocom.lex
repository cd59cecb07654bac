.o
o
.oÿÿÿ
Filslutsindikering
