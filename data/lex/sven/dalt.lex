Vokabo lexikon
.d
d
.dag
day
.d�rr
door
.dÿÿÿ
Filslutsindikering
