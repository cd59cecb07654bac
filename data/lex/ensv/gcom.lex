.g
g
.gÿÿÿ
Filslutsindikering
