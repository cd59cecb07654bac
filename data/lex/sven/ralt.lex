Vokabo lexikon
.r
r
.r�d
#x red
.rÿÿÿ
Filslutsindikering
