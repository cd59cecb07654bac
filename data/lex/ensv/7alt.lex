Vokabo lexikon
.7
7
.7ÿÿÿ
Filslutsindikering
