Vokabo lexikon
.m
m
.man
man
one
.mat
food
.mj�lk
milk
.mÿÿÿ
Filslutsindikering
