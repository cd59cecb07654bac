Vokabo lexikon
.f
f
.fisk
fish
.f�nster
window
.fÿÿÿ
Filslutsindikering
