.b
b
.bra
Adjektiv och adverb; komparativ b‰ttre, superlativ b‰st.
.b√ø√ø√ø
Filslutsindikering
