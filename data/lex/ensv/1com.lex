.1
1
.1ÿÿÿ
Filslutsindikering
