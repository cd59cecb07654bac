Vokabo lexikon
.m
m
.man
man
.milk
mj�lk
.mÿÿÿ
Filslutsindikering
