Vokabo lexikon
.o
o
.oÿÿÿ
Filslutsindikering
