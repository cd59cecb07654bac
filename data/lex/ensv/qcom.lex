.q
q
.qÿÿÿ
Filslutsindikering
