Vokabo lexikon
.w
w
.wÿÿÿ
Filslutsindikering
