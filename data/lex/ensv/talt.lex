Vokabo lexikon
.t
t
.table
bord
.thanks
tack
.time
tid
.tÿÿÿ
Filslutsindikering
