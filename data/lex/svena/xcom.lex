.x
x
.xylofon
Tilläggsmappen svena ger fler översättningar.
@@ en xylofon, xylofonen, xylofoner, xylofonerna
.xÃ¿Ã¿Ã¿
Filslutsindikering
