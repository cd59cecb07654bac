#!/usr/bin/env bash
# Gives each lexicon pair of the built lexicon list whose language has an
# on-screen board a character table: teck.tab in the folder of the lexicon
# that is looked up in that language (lex/rusv for Ryska-Svenska). Its code
# block says that the lexicon is UTF-8 and names the board, so that choosing
# the pair asks whether to run it and then opens the board (the teckx.tab
# that every built lexicon has, run at once, names no board). A teck.tab
# already there is kept. VOKABO_DATA_OUT=DIR works on DIR/lex instead of
# build/data/lex.
set -euo pipefail
cd "$(dirname "$0")/.."
lex=${VOKABO_DATA_OUT:-build/data}/lex
list=$lex/lexlista.tab
[ -f "$list" ] || exit 0

# Folder code of the language, its board (the musteck number of Tillb).
boards=("ru 110" "bg 110" "uk 110" "el 130" "ar 140" "he 150" "hy 160" "ka 170")

table() { # name, board
  printf 'Teckentabell för %s\nKodtext\n' "$1"
  for _ in $(seq 10); do echo -; done
  printf 'UTF\n-\n%s\n' "$2"
}

made=0
while IFS='"' read -r name lex1 _; do
  folder=${lex1%/aalt.lex}
  folder=${folder#lex/}
  for b in "${boards[@]}"; do
    set -- $b
    [ "$folder" = "${1}sv" ] || continue
    dir=$lex/$folder
    [ -d "$dir" ] && [ ! -e "$dir/teck.tab" ] || continue
    table "$name" "$2" > "$dir/teck.tab"
    made=$((made + 1))
  done
done < <(tr -d '\r' < "$list")
[ $made -eq 0 ] || echo "build-teck-tables: $made teckentabeller skrivna" >&2
