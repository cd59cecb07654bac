#!/usr/bin/env bash
# Builds three default lexicon pairs from the installed FreeDict dictionaries
# and looks words up each way: Swedish-English (built first: it names the
# plain English word of a Swedish one), Swedish-Russian (the Russian
# direction is the reversal) and Swedish-German (both dictionaries). Skipped
# (77) when the dictionaries are not installed.
set -u
src=$1 bin=$2
dicts=${VOKABO_DICTS:-/usr/share/dictd}
for d in swe-eng eng-swe swe-rus swe-deu deu-swe; do
  [ -f "$dicts/freedict-$d.index" ] || { echo "freedict-$d saknas: hoppar över"; exit 77; }
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
VOKABO_PAIRS="eng rus deu" VOKABO_DATA_OUT="$out" VOKABO_TOOLS="$bin" "$src/scripts/build-data.sh" \
    2> "$out/log" || { cat "$out/log"; exit 1; }
fail=0
has() { # folder word expected-alternative
  local got
  got=$("$bin/vokabo-lex" lookup "$out/lex/$1" "$2")
  if [ "$(printf '%s\n' "$got" | head -1)" != ".$2" ] || ! printf '%s\n' "$got" | grep -qxF "$3"; then
    echo "lookup $1 $2: väntade $3, fick:"; printf '%s\n' "$got" | head -8; fail=1
  fi
}
first() { # folder word expected-first-alternative
  local got
  got=$("$bin/vokabo-lex" lookup "$out/lex/$1" "$2" | sed -n 2p)
  [ "$got" = "$3" ] || { echo "lookup $1 $2: första alternativet $got, väntade $3"; fail=1; }
}
first svru hus дом
first svru vatten вода
has rusv дом hus
has rusv вода vatten
first svde hus Haus
# The dictionary names the wet (Nass) first; the word frequencies put water first.
first svde vatten Wasser
first desv Haus hus
first desv schreiben skriva
has desv Wasser vatten
# The plain English word of bord (table) and skola (school) passes the
# German ship's board and the commoner werden (skola is also "shall").
first svde bord Tisch
first svde skola Schule
# A word only the German-Swedish dictionary has as a translation.
has svde ackordeon Akkordeon
for line in 'Svenska-Ryska"lex/svru/aalt.lex"lex/rusv/aalt.lex"' \
            'Ryska-Svenska"lex/rusv/aalt.lex"lex/svru/aalt.lex"' \
            'Svenska-Tyska"lex/svde/aalt.lex"lex/desv/aalt.lex"'; do
  grep -qxF "$line" "$out/lex/lexlista.tab" || { echo "lexlista.tab saknar $line"; fail=1; }
done
for d in svru rusv svde desv; do
  grep -qx UTF "$out/lex/$d/teckx.tab" || { echo "$d: ingen teckentabell för UTF-8"; fail=1; }
  ls "$out/lex/$d"/*.bak >/dev/null 2>&1 && { echo "$d: .bak-filer kvar"; fail=1; }
done
grep -q '^swe-rus: ' "$out/lexikonrapport.txt" || { echo "rapporten saknar swe-rus"; fail=1; }
grep -qxP '\d+\twasser' "$out/freq/deu.txt" || { echo "freq/deu.txt saknar wasser"; fail=1; }
exit $fail
