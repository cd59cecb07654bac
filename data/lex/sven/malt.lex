Vokabo lexikon
.m
m
.man
man
one
.mat
food
.mjölk
milk
.mÿÿÿ
Filslutsindikering
