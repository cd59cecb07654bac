.h
h
.hus
Tillägget i mappen svena: fler översättningar.
.hÿÿÿ
Filslutsindikering
