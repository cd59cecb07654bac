.6
6
.år
@@ ett år, året, år, åren
.6Ã¿Ã¿Ã¿
Filslutsindikering
