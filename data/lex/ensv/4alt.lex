Vokabo lexikon
.4
4
.4ÿÿÿ
Filslutsindikering
