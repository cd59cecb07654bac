Vokabo lexikon
.s
s
.school
skola
.snow
snö
.street
gata
.sun
sol
.sÿÿÿ
Filslutsindikering
