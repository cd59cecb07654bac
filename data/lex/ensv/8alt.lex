Vokabo lexikon
.8
8
.8ÿÿÿ
Filslutsindikering
