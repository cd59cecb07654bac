Vokabo lexikon
.a
a
.apple
äpple
.autumn
höst
.aÃ¿Ã¿Ã¿
Filslutsindikering
