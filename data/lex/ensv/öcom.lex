.ö
ö
.öÿÿÿ
Filslutsindikering
