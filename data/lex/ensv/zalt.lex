Vokabo lexikon
.z
z
.zÿÿÿ
Filslutsindikering
