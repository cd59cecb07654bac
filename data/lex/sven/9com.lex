.9
9
.9ÿÿÿ
Filslutsindikering
