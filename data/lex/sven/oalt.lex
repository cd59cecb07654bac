Vokabo lexikon
.o
o
.ord
word
.oÿÿÿ
Filslutsindikering
