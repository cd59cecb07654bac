Vokabo lexikon
.r
r
.red
#x röd
.rÿÿÿ
Filslutsindikering
