Vokabo lexikon
.w
w
.water
vatten
.window
fönster
.woman
kvinna
.word
ord
.work
arbete
.wÿÿÿ
Filslutsindikering
