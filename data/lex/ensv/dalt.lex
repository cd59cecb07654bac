Vokabo lexikon
.d
d
.day
dag
.dog
hund
.door
d�rr
.dÿÿÿ
Filslutsindikering
