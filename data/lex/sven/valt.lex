Vokabo lexikon
.v
v
.vatten
water
.vän
friend
.vÿÿÿ
Filslutsindikering
