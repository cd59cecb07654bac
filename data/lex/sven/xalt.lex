Vokabo lexikon
.x
x
.xylofon
xylophone
.xÿÿÿ
Filslutsindikering
