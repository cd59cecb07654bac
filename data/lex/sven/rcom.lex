.r
r
.röd
Färgkoden #x ger rutan röd bakgrund.
.rÃ¿Ã¿Ã¿
Filslutsindikering
