Vokabo lexikon
.y
y
.year
�r
.yÿÿÿ
Filslutsindikering
