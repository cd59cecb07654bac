Vokabo lexikon
.ö
ö
.öga
eye
.öra
ear
.över
over
above
across
about
.öÃ¿Ã¿Ã¿
Filslutsindikering
