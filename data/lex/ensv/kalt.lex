Vokabo lexikon
.k
k
.kÿÿÿ
Filslutsindikering
