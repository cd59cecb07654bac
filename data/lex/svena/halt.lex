Vokabo lexikon
.h
h
.hund
hound
.hus
dwelling
residence
.hÿÿÿ
Filslutsindikering
