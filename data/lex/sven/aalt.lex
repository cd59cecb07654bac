Vokabo lexikon
.a
a
.arbete
work
labour
job
.att
to
that
.aÿÿÿ
Filslutsindikering
