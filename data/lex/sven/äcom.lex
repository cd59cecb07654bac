.‰
‰
.‰√ø√ø√ø
Filslutsindikering
