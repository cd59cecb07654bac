Vokabo lexikon
.t
t
.tack
thanks
thank you
.tid
time
.tÿÿÿ
Filslutsindikering
