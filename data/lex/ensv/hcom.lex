.h
h
.house
A building for people to live in.
@@ house, houses
.hÿÿÿ
Filslutsindikering
