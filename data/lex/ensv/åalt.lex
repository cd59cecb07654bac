Vokabo lexikon
.å
å
.åÿÿÿ
Filslutsindikering
