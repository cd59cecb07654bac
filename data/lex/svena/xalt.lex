Vokabo lexikon
.x
x
.xylofon
mallet instrument
marimba
.xÿÿÿ
Filslutsindikering
