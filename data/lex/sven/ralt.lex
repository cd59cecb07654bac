Vokabo lexikon
.r
r
.röd
#x red
.rÿÿÿ
Filslutsindikering
