Vokabo lexikon
.l
l
.lÿÿÿ
Filslutsindikering
