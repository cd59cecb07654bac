#!/usr/bin/env bash
# add-lexicons.sh PROGRAM-FOLDER [FIRST]: puts the default lexicons built in
# build/data/lex into the program folder, with the spelling and prediction
# lists built beside them. A lexicon folder that is already
# there is never touched; a missing one is copied whole (beside its place,
# then moved in), and the lines of the lexicon list that name it are added
# to the program folder's lexicon list. FIRST=1 (a program folder just filled
# from data/): the built lexicons replace the handwritten ones of data/lex,
# which they include; the handwritten folders' subfolders (word lists, web
# links, pictures) are kept.
set -euo pipefail
cd "$(dirname "$0")/.."
home=$1 first=${2:-0}
built=${VOKABO_BUILT_LEX:-build/data/lex}
[ -d "$built" ] || exit 0
mkdir -p "$home/lex"
rm -rf "$home"/lex/.*.new # left by a start that was stopped half-way

added=()
for d in "$built"/*/; do
  name=$(basename "$d")
  target="$home/lex/$name"
  if [ -e "$target" ]; then
    [ "$first" = 1 ] && [ -d "data/lex/$name" ] || continue
  fi
  cp -R "$d" "$home/lex/.$name.new"
  if [ -e "$target" ]; then
    # The handwritten folder's word lists, web links and pictures stay.
    for sub in "$target"/*/; do
      [ -d "$sub" ] || continue
      sub=${sub%/}
      [ -e "$home/lex/.$name.new/${sub##*/}" ] || cp -R "$sub" "$home/lex/.$name.new/"
    done
    rm -rf "$target"
  fi
  mv "$home/lex/.$name.new" "$target"
  added+=("$name")
done

# The built spelling and prediction lists (stavlista.txt, prelista.txt), where
# the program folder lacks them; a list that is there is the user's own.
for f in "$built"/*.txt; do
  [ -f "$f" ] || continue
  name=${f##*/}
  [ -e "$home/lex/$name" ] && continue
  cp "$f" "$home/lex/.$name.new"
  mv "$home/lex/.$name.new" "$home/lex/$name"
done

# The lexicon list the program reads: the first of these that exists.
list=""
for f in "$home/lex/lexlista.tab" "$home/Tillb/lexlista.tab" "$home/lex/lexlistaU.tab" \
         "$home/Tillb/lexlistaU.tab"; do
  [ -f "$f" ] && { list=$f; break; }
done
if [ -z "$list" ]; then
  cp "$built/lexlista.tab" "$home/lex/lexlista.tab"
  exit 0
fi
[ ${#added[@]} -gt 0 ] || exit 0
# A line is added when it names a folder added now and is not there yet.
new=()
while IFS= read -r line || [ -n "$line" ]; do
  line=${line%$'\r'}
  [[ "$line" == *\"* ]] || continue
  for name in "${added[@]}"; do
    if [[ "$line" == *"\"lex/$name/"* ]]; then
      grep -qxF -e "$line" -e "$line"$'\r' "$list" || new+=("$line")
      break
    fi
  done
done < <(sed -n '/^Lista\r\{0,1\}$/,$p' "$built/lexlista.tab" | tail -n +2)
[ ${#new[@]} -gt 0 ] || exit 0
# The list may end without a line break; the new lines start on a line of their own.
[ -n "$(tail -c1 "$list")" ] && echo >> "$list"
printf '%s\n' "${new[@]}" >> "$list"
echo "Nya lexikonpar i $list: ${#new[@]}"
