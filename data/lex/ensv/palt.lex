Vokabo lexikon
.p
p
.pÿÿÿ
Filslutsindikering
