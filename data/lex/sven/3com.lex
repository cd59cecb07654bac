.3
3
.3ÿÿÿ
Filslutsindikering
