Vokabo lexikon
.i
i
.is
ice
.iÿÿÿ
Filslutsindikering
