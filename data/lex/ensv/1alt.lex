Vokabo lexikon
.1
1
.1ÿÿÿ
Filslutsindikering
