Vokabo lexikon
.i
i
.ice
is
.iÿÿÿ
Filslutsindikering
