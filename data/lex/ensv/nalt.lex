Vokabo lexikon
.n
n
.night
natt
.nÿÿÿ
Filslutsindikering
