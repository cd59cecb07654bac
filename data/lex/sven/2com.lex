.2
2
.2ÿÿÿ
Filslutsindikering
