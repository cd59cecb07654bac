Vokabo lexikon
.ä
ä
.äpple
apple
.äta
eat
.äÿÿÿ
Filslutsindikering
