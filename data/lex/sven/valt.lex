Vokabo lexikon
.v
v
.vatten
water
.v�n
friend
.vÿÿÿ
Filslutsindikering
