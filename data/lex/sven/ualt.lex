Vokabo lexikon
.u
u
.under
under
during
below
.uppe
up
upstairs
.ur
out of
from
.ut
out
.utan
without
but
.utanf�r
outside
.ute
out
outside
.utom
except
but
out of
.uÿÿÿ
Filslutsindikering
