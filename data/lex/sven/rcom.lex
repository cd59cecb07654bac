.r
r
.röd
Färgkoden #x ger rutan röd bakgrund.
.rÿÿÿ
Filslutsindikering
