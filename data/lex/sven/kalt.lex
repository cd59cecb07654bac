Vokabo lexikon
.k
k
.kaffe
coffee
.katt
cat
.kvinna
woman
.kÿÿÿ
Filslutsindikering
