.ö
ö
.öÃ¿Ã¿Ã¿
Filslutsindikering
