.p
p
.pÿÿÿ
Filslutsindikering
