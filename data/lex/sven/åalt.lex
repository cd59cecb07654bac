Vokabo lexikon
.å
å
.år
year
.åÿÿÿ
Filslutsindikering
