.b
b
.bra
Adjektiv och adverb; komparativ bättre, superlativ bäst.
.bÿÿÿ
Filslutsindikering
