Vokabo lexikon
.g
g
.gamla
old
.ganska
quite
rather
fairly
.gata
street
.genom
through
by
.gjorde
did
made
.gjort
done
made
.god
good
tasty
.god morgon
good morning
.grön
#o green
.gäss
geese
.gör
does
do
makes
make
.göra
do
make
.gÃ¿Ã¿Ã¿
Filslutsindikering
