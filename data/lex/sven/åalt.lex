.Â
Â
.Â√ø√ø√ø
Filslutsindikering
