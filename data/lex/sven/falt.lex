Vokabo lexikon
.f
f
.fick
got
was allowed to
had to
.fisk
fish
.fler
more
.flera
several
.flest
most
.fortfarande
still
.fram
forward
ahead
out
.framför
in front of
before
.från
from
.fäder
fathers
.färre
fewer
.får
may
get
gets
is allowed to
.fått
got
had
.fönster
window
.för
for
because
too
.förbi
past
by
.före
before
ahead of
.först
first
at first
.förstås
of course
naturally
.fÃ¿Ã¿Ã¿
Filslutsindikering
