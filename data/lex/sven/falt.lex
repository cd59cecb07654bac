Vokabo lexikon
.f
f
.fisk
fish
.fönster
window
.fÿÿÿ
Filslutsindikering
