#!/usr/bin/env bash
# The start command puts the built default lexicons into the program folder:
# missing folders and their lexicon-list lines are added, nothing that is
# there is overwritten, and a second start adds nothing.
set -u
src=$1
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
fail=0
check() { "$@" || { echo "misslyckades: $*"; fail=1; }; }

built=$t/built/lex
mkdir -p "$built"/{sven,ensv,svru,rusv}
for d in sven ensv svru rusv; do echo "ny $d" > "$built/$d/aalt.lex"; done
echo "hus" > "$built/stavlista.txt"
echo "hus husets" > "$built/prelista.txt"
printf 'Lexikonlista: namn"Lexikon1"Lexikon2"\nLista\n%s\n%s\n%s\n%s\n' \
  'Svenska-Engelska"lex/sven/aalt.lex"lex/ensv/aalt.lex"' \
  'Engelska-Svenska"lex/ensv/aalt.lex"lex/sven/aalt.lex"' \
  'Svenska-Ryska"lex/svru/aalt.lex"lex/rusv/aalt.lex"' \
  'Ryska-Svenska"lex/rusv/aalt.lex"lex/svru/aalt.lex"' > "$built/lexlista.tab"

# An existing user: own sven, a list with CR LF line ends and no last line break.
home=$t/home
mkdir -p "$home/lex/sven"
echo "min egen" > "$home/lex/sven/aalt.lex"
printf 'Lista\r\nSvenska-Engelska"lex/sven/aalt.lex"lex/ensv/aalt.lex"\r\nMitt par"lex/sven/aalt.lex"xxx"' \
  > "$home/lex/lexlista.tab"
mkdir -p "$home/lex/.rusv.new" # left by a start stopped half-way
echo "mina ord" > "$home/lex/stavlista.txt"
VOKABO_BUILT_LEX=$built "$src/scripts/add-lexicons.sh" "$home" > /dev/null
check grep -qx "min egen" "$home/lex/sven/aalt.lex"
check grep -qx "ny svru" "$home/lex/svru/aalt.lex"
check grep -qx "ny rusv" "$home/lex/rusv/aalt.lex"
check test ! -e "$home/lex/.rusv.new"
# The spelling lists: a missing one is added, the user's own is kept.
check grep -qx "mina ord" "$home/lex/stavlista.txt"
check grep -qx "hus husets" "$home/lex/prelista.txt"
check grep -qx 'Mitt par"lex/sven/aalt.lex"xxx"' "$home/lex/lexlista.tab"
check grep -qx 'Svenska-Ryska"lex/svru/aalt.lex"lex/rusv/aalt.lex"' "$home/lex/lexlista.tab"
check grep -qx 'Engelska-Svenska"lex/ensv/aalt.lex"lex/sven/aalt.lex"' "$home/lex/lexlista.tab"
check test "$(grep -c 'Svenska-Engelska' "$home/lex/lexlista.tab")" = 1
cp "$home/lex/lexlista.tab" "$t/after-first"
VOKABO_BUILT_LEX=$built "$src/scripts/add-lexicons.sh" "$home" > /dev/null
check cmp -s "$home/lex/lexlista.tab" "$t/after-first"

# A new program folder just filled from data/: the built lexicons replace the
# handwritten ones, and a folder without a lexicon list gets the built one.
home2=$t/home2
mkdir -p "$home2/lex/sven"
echo "handskriven" > "$home2/lex/sven/aalt.lex"
mkdir -p "$home2/lex/sven/lista" "$home2/lex/sven/web"
echo "hus / house" > "$home2/lex/sven/lista/lista.txt"
echo "<Wiktionary" > "$home2/lex/sven/web/web.txt"
VOKABO_BUILT_LEX=$built "$src/scripts/add-lexicons.sh" "$home2" 1 > /dev/null
check grep -qx "ny sven" "$home2/lex/sven/aalt.lex"
check grep -qx "hus / house" "$home2/lex/sven/lista/lista.txt" # the word lists stay
check grep -qx "<Wiktionary" "$home2/lex/sven/web/web.txt"
check cmp -s "$home2/lex/lexlista.tab" "$built/lexlista.tab"
exit $fail
