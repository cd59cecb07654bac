Vokabo lexikon
.p
p
.pojke
boy
.pÿÿÿ
Filslutsindikering
