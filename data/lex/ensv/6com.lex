.6
6
.6ÿÿÿ
Filslutsindikering
