.5
5
.5ÿÿÿ
Filslutsindikering
