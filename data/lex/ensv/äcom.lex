.ä
ä
.äÿÿÿ
Filslutsindikering
