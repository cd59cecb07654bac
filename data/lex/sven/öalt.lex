Vokabo lexikon
.ö
ö
.öga
eye
.öra
ear
.öÿÿÿ
Filslutsindikering
