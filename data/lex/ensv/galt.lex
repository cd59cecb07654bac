Vokabo lexikon
.g
g
.good
bra
god
.green
#o gr�n
.gÿÿÿ
Filslutsindikering
