Vokabo lexikon
.s
s
.school
skola
.snow
sn�
.street
gata
.sun
sol
.sÿÿÿ
Filslutsindikering
