Vokabo lexikon
.f
f
.fire
eld
.fish
fisk
.food
mat
.friend
v�n
.fÿÿÿ
Filslutsindikering
