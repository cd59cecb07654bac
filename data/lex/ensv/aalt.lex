Vokabo lexikon
.a
a
.apple
äpple
.autumn
höst
.aÿÿÿ
Filslutsindikering
