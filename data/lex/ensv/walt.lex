Vokabo lexikon
.w
w
.water
vatten
.window
f�nster
.woman
kvinna
.word
ord
.work
arbete
.wÿÿÿ
Filslutsindikering
