Vokabo lexikon
.u
u
.uÿÿÿ
Filslutsindikering
