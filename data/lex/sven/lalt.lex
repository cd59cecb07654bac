Vokabo lexikon
.l
l
.land
country
land
.l�ng
long
tall
.lÿÿÿ
Filslutsindikering
