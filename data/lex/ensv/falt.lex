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
vän
.fÿÿÿ
Filslutsindikering
