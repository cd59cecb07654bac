.å
å
.åÿÿÿ
Filslutsindikering
