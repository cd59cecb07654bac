Vokabo lexikon
.e
e
.eld
fire
.eÿÿÿ
Filslutsindikering
