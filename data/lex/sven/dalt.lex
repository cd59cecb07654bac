Vokabo lexikon
.d
d
.dag
day
.dörr
door
.dÿÿÿ
Filslutsindikering
