.ü
ü
.üÃ¿Ã¿Ã¿
Filslutsindikering
