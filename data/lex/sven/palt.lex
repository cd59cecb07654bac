Vokabo lexikon
.p
p
.pojke
boy
.precis
exactly
just
precisely
.p�
on
at
in
.pÿÿÿ
Filslutsindikering
