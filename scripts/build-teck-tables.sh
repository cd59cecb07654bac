#!/usr/bin/env bash
# Gives each lexicon pair of the built lexicon list whose other language has
# an on-screen board a character table: teck.tab in the folder of its
# Lexicon 1, both ways (lex/rusv for Ryska-Svenska, lex/svru for
# Svenska-Ryska, whose user writes Russian). Its code block says that the
# lexicon is UTF-8, as the teckx.tab of every built lexicon does, so the
# look-up of the lexicon's own words stays as it was, and names the board,
# so that choosing the pair asks whether to run it and then opens the board.
# A teck.tab already there is kept. A folder with a stamp is stamped again,
# so that the table reaches program folders by the stamp rule
# (docs/formats/lexicon-stamp.md). VOKABO_DATA_OUT=DIR works on DIR/lex
# instead of build/data/lex, VOKABO_BUILD_DIR=DIR on DIR/data/lex.
set -euo pipefail
here=${0%/*}; [ "$here" = "$0" ] && here=.
cd "$here/.."
b=${VOKABO_BUILD_DIR:-build}
lex=${VOKABO_DATA_OUT:-$b/data}/lex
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
stamped=()
# Whether a folder's stamp names its teck.tab (no process).
stamp_has_table() {
  local line
  while IFS= read -r line; do [[ $line == *'  teck.tab' ]] && return 0; done < "$1"
  return 1
}
while IFS='"' read -r name lex1 _; do
  name=${name%$'\r'} lex1=${lex1%$'\r'}
  folder=${lex1%/aalt.lex}
  folder=${folder#lex/}
  for b in "${boards[@]}"; do
    set -- $b
    [ "$folder" = "${1}sv" ] || [ "$folder" = "sv${1}" ] || continue
    dir=$lex/$folder
    [ -d "$dir" ] || continue
    if [ ! -e "$dir/teck.tab" ]; then
      table "$name" "$2" > "$dir/teck.tab"
      made=$((made + 1))
    fi
    # Also a table written by an earlier run, after the folder's stamp.
    if [ -f "$dir/.stamp" ] && ! stamp_has_table "$dir/.stamp"; then stamped+=("$dir"); fi
  done
done < "$list"
[ ${#stamped[@]} -eq 0 ] || scripts/stamp-lexicons.sh "${stamped[@]}"
[ $made -eq 0 ] || echo "build-teck-tables: $made teckentabeller skrivna" >&2
