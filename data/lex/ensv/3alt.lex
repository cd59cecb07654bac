Vokabo lexikon
.3
3
.3ÿÿÿ
Filslutsindikering
