.e
e
.eÿÿÿ
Filslutsindikering
