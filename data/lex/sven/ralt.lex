Vokabo lexikon
.r
r
.redan
already
.runt
around
round
.r�d
#x red
.rÿÿÿ
Filslutsindikering
