Vokabo lexikon
.n
n
.natt
night
.nÿÿÿ
Filslutsindikering
