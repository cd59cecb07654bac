Vokabo lexikon
.q
q
.qÿÿÿ
Filslutsindikering
