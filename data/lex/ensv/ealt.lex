Vokabo lexikon
.e
e
.ear
öra
.eat
äta
.eye
öga
.eÿÿÿ
Filslutsindikering
