Vokabo lexikon
.g
g
.good
bra
god
.green
#o grön
.gÿÿÿ
Filslutsindikering
