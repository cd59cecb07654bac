.4
4
.4ÿÿÿ
Filslutsindikering
