.}
}
.}ÿÿÿ
Filslutsindikering
