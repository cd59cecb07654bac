Vokabo lexikon
.t
t
.tack
thanks
thank you
.tid
time
.tidigare
earlier
former
.till
to
for
until
till
.tillbaka
back
.trots
despite
in spite of
.tÿÿÿ
Filslutsindikering
