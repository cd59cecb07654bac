.8
8
.8ÿÿÿ
Filslutsindikering
