Vokabo lexikon
.b
b
.book
bok
.boy
pojke
.building
byggnad
.bÿÿÿ
Filslutsindikering
