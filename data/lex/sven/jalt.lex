Vokabo lexikon
.j
j
.ja
yes
.jag
I
.jo
yes
.just
just
exactly
right
.jÿÿÿ
Filslutsindikering
