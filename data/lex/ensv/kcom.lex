.k
k
.kÿÿÿ
Filslutsindikering
