Vokabo lexikon
.g
g
.gata
street
.god
good
tasty
.god morgon
good morning
.gr�n
#o green
.gÿÿÿ
Filslutsindikering
