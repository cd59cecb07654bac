.h
h
.hus
Tilläggsmappen svena ger fler översättningar.
@@ ett hus, huset, hus, husen
.hÃ¿Ã¿Ã¿
Filslutsindikering
