Vokabo lexikon
.6
6
.år
year
.åt
to
for
at
.6Ã¿Ã¿Ã¿
Filslutsindikering
