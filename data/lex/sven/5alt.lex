Vokabo lexikon
.5
5
.5ÿÿÿ
Filslutsindikering
