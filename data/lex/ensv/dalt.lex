Vokabo lexikon
.d
d
.day
dag
.dog
hund
.door
dörr
.dÿÿÿ
Filslutsindikering
