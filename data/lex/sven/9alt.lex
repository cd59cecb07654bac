Vokabo lexikon
.9
9
.9ÿÿÿ
Filslutsindikering
