.w
w
.wÿÿÿ
Filslutsindikering
