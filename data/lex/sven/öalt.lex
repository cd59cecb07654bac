Vokabo lexikon
.ö
ö
.öga
eye
.öra
ear
.öÃ¿Ã¿Ã¿
Filslutsindikering
