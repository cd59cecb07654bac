Vokabo lexikon
.e
e
.ear
öra
.eat
äta
.eye
öga
.eÃ¿Ã¿Ã¿
Filslutsindikering
