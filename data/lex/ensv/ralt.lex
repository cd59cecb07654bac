Vokabo lexikon
.r
r
.red
#x r�d
.rÿÿÿ
Filslutsindikering
