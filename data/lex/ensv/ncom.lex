.n
n
.nÿÿÿ
Filslutsindikering
