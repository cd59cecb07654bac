.m
m
.mÿÿÿ
Filslutsindikering
