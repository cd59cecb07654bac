.h
h
.hund
Hunden är människans äldsta husdjur.
@@ en hund, hunden, hundar, hundarna
.hus
Ett hus är en byggnad att bo i.
@@ ett hus, huset, hus, husen
.hÃ¿Ã¿Ã¿
Filslutsindikering
