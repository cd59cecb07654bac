Vokabo lexikon
.ä
ä
.äÿÿÿ
Filslutsindikering
