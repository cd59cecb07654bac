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
.grön
#o green
.gÿÿÿ
Filslutsindikering
