Vokabo lexikon
.h
h
.hello
hej
.home
hem
hus
.horse
häst
.house
hus
bostad
kåk
.hÃ¿Ã¿Ã¿
Filslutsindikering
