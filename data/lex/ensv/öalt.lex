Vokabo lexikon
.ö
ö
.öÿÿÿ
Filslutsindikering
