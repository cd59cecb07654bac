Vokabo lexikon
.m
m
.man
man
.milk
mjölk
.mÿÿÿ
Filslutsindikering
