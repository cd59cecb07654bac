Vokabo lexikon
.y
y
.yngre
younger
.yngst
youngest
.yÿÿÿ
Filslutsindikering
