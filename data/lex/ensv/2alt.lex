Vokabo lexikon
.2
2
.2ÿÿÿ
Filslutsindikering
