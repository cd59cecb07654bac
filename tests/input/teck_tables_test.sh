#!/usr/bin/env bash
# The lexicon pairs whose other language has a board get a character table
# that names it, in both directions; other folders and a table already there
# are left alone, and a stamped folder is stamped again with its table.
set -euo pipefail
script=$1
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
mkdir -p "$t/lex/rusv" "$t/lex/svru" "$t/lex/elsv" "$t/lex/svel" "$t/lex/desv" "$t/lex/svde" "$t/lex/bgsv"
printf 'Teckentabell\nKodtext\nUTF\n' > "$t/lex/rusv/teckx.tab"
echo egen > "$t/lex/bgsv/teck.tab"
: > "$t/lex/bgsv/.stamp" # stamped before an earlier run wrote its table
echo ord > "$t/lex/svru/aalt.lex"
(cd "$t/lex/svru" && sha256sum aalt.lex > .stamp)
cp "$t/lex/svru/.stamp" "$t/lex/svde/.stamp"
printf 'Lexikonlista\r\nLista\r\nRyska-Svenska"lex/rusv/aalt.lex"lex/svru/aalt.lex"\r\n' > "$t/lex/lexlista.tab"
printf 'Svenska-Ryska"lex/svru/aalt.lex"lex/rusv/aalt.lex"\nGrekiska-Svenska"lex/elsv/aalt.lex"lex/svel/aalt.lex"\n' >> "$t/lex/lexlista.tab"
printf 'Svenska-Grekiska"lex/svel/aalt.lex"lex/elsv/aalt.lex"\nSvenska-Tyska"lex/svde/aalt.lex"lex/desv/aalt.lex"\n' >> "$t/lex/lexlista.tab"
printf 'Tyska-Svenska"lex/desv/aalt.lex"lex/svde/aalt.lex"\nBulgariska-Svenska"lex/bgsv/aalt.lex"xxx"\n' >> "$t/lex/lexlista.tab"
cp -r "$t/lex/svde" "$t/svde-before"
VOKABO_DATA_OUT=$t bash "$script" 2>/dev/null
fail() { echo "FEL: $*" >&2; exit 1; }
line() { sed -n "$(( $(grep -n '^Kodtext$' "$1" | cut -d: -f1) + $2 ))p" "$1"; }
for d in rusv:110 svru:110 elsv:130 svel:130; do
  f=$t/lex/${d%:*}/teck.tab
  [ "$(line "$f" 11)" = UTF ] || fail "${d%:*}: kodtyp"
  [ "$(line "$f" 13)" = "${d#*:}" ] || fail "${d%:*}: tangentbord"
done
head -1 "$t/lex/rusv/teck.tab" | grep -q 'Ryska-Svenska' || fail "rusv: rubrik"
head -1 "$t/lex/svru/teck.tab" | grep -q 'Svenska-Ryska' || fail "svru: rubrik"
[ ! -e "$t/lex/desv/teck.tab" ] && [ ! -e "$t/lex/svde/teck.tab" ] || fail "tyska fick en tabell"
[ "$(cat "$t/lex/bgsv/teck.tab")" = egen ] || fail "bgsv: egen tabell ändrad"
# The stamp lists the new table, and the folder matches it.
grep -q '  teck\.tab$' "$t/lex/svru/.stamp" || fail "svru: tabellen saknas i stämpeln"
(cd "$t/lex/svru" && sha256sum -c --quiet .stamp) || fail "svru: stämpeln stämmer inte"
diff -r "$t/svde-before" "$t/lex/svde" >/dev/null || fail "svde ändrad"
[ ! -e "$t/lex/rusv/.stamp" ] || fail "rusv fick en stämpel"
grep -q '  teck\.tab$' "$t/lex/bgsv/.stamp" || fail "bgsv: den äldre tabellen saknas i stämpeln"
# A second run writes nothing and stamps nothing again.
touch -d '2000-01-01' "$t/lex/svru/.stamp"
VOKABO_DATA_OUT=$t bash "$script" 2>/dev/null
[ "$(date -r "$t/lex/svru/.stamp" +%Y)" = 2000 ] || fail "svru stämplad en gång till"
echo "teck tables: ok"
