#!/usr/bin/env bash
# The lexicon pairs whose language has a board get a character table that
# names it; other folders and a table already there are left alone.
set -euo pipefail
script=$1
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
mkdir -p "$t/lex/rusv" "$t/lex/svru" "$t/lex/elsv" "$t/lex/desv" "$t/lex/bgsv"
printf 'Teckentabell\nKodtext\nUTF\n' > "$t/lex/rusv/teckx.tab"
echo egen > "$t/lex/bgsv/teck.tab"
printf 'Lexikonlista\r\nLista\r\nRyska-Svenska"lex/rusv/aalt.lex"lex/svru/aalt.lex"\r\n' > "$t/lex/lexlista.tab"
printf 'Svenska-Ryska"lex/svru/aalt.lex"lex/rusv/aalt.lex"\nGrekiska-Svenska"lex/elsv/aalt.lex"lex/svel/aalt.lex"\n' >> "$t/lex/lexlista.tab"
printf 'Tyska-Svenska"lex/desv/aalt.lex"lex/svde/aalt.lex"\nBulgariska-Svenska"lex/bgsv/aalt.lex"xxx"\n' >> "$t/lex/lexlista.tab"
VOKABO_DATA_OUT=$t bash "$script" 2>/dev/null
fail() { echo "FEL: $*" >&2; exit 1; }
line() { sed -n "$(( $(grep -n '^Kodtext$' "$1" | cut -d: -f1) + $2 ))p" "$1"; }
[ "$(line "$t/lex/rusv/teck.tab" 11)" = UTF ] || fail "rusv: kodtyp"
[ "$(line "$t/lex/rusv/teck.tab" 13)" = 110 ] || fail "rusv: tangentbord"
[ "$(line "$t/lex/elsv/teck.tab" 13)" = 130 ] || fail "elsv: tangentbord"
head -1 "$t/lex/rusv/teck.tab" | grep -q 'Ryska-Svenska' || fail "rusv: rubrik"
[ ! -e "$t/lex/svru/teck.tab" ] || fail "svru fick en tabell"
[ ! -e "$t/lex/desv/teck.tab" ] || fail "desv fick en tabell"
[ "$(cat "$t/lex/bgsv/teck.tab")" = egen ] || fail "bgsv: egen tabell ändrad"
echo "teck tables: ok"
