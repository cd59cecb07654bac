.å
å
.år
@@ ett år, året, år, åren
.åÿÿÿ
Filslutsindikering
