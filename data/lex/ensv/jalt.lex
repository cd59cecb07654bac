Vokabo lexikon
.j
j
.jÿÿÿ
Filslutsindikering
