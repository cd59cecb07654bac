Vokabo lexikon
.5
5
.äpple
apple
.äta
eat
.5Ã¿Ã¿Ã¿
Filslutsindikering
