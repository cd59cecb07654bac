Vokabo lexikon
.6
6
.6ÿÿÿ
Filslutsindikering
