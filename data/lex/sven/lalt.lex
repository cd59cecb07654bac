Vokabo lexikon
.l
l
.land
country
land
.lång
long
tall
.lÿÿÿ
Filslutsindikering
