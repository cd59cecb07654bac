Vokabo lexikon
.k
k
.kaffe
coffee
.kan
can
may
is able to
.kanske
perhaps
maybe
.katt
cat
.kring
around
about
.kunde
could
was able to
might
.kunna
be able to
can
.kunnat
been able to
.kvar
left
remaining
still
.kvinna
woman
.kÿÿÿ
Filslutsindikering
