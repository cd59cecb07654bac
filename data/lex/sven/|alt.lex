.|
|
.|ÿÿÿ
Filslutsindikering
