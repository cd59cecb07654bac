Vokabo lexikon
.6
6
.�r
year
.6ÿÿÿ
Filslutsindikering
