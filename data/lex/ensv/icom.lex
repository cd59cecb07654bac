.i
i
.iÿÿÿ
Filslutsindikering
