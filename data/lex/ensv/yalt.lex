Vokabo lexikon
.y
y
.year
år
.yÿÿÿ
Filslutsindikering
