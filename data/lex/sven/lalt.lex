Vokabo lexikon
.l
l
.land
country
land
.lilla
little
small
.lite
a little
little
a bit
.litet
small
little
a little
.lägre
lower
.lägst
lowest
.länge
long
for a long time
.längre
longer
taller
further
.längs
along
.längst
longest
tallest
furthest
.lång
long
tall
.lÃ¿Ã¿Ã¿
Filslutsindikering
