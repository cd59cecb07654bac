.7
7
.7ÿÿÿ
Filslutsindikering
