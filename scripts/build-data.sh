#!/usr/bin/env bash
# Builds the default lexicons lex/sven and lex/ensv from Debian's FreeDict
# dictionaries into build/data/lex, with lexlista.tab. Skipped when the
# stamp is newer than the dictionaries and the tools.
set -euo pipefail
cd "$(dirname "$0")/.."
dicts=/usr/share/dictd
out=build/data/lex
stamp=build/.freedict-stamp
tools=(build/tools/vokabo-freedict build/tools/vokabo-lex)
for t in "${tools[@]}"; do [ -x "$t" ] || { echo "build-data: $t saknas (bygg först)" >&2; exit 1; }; done

sources=("$dicts/freedict-swe-eng.index" "$dicts/freedict-swe-eng.dict.dz"
         "$dicts/freedict-eng-swe.index" "$dicts/freedict-eng-swe.dict.dz")
for s in "${sources[@]}"; do
  [ -f "$s" ] || { echo "build-data: $s saknas; standardlexikonen byggs inte" >&2; exit 0; }
done
if [ -f "$stamp" ]; then
  fresh=1
  for f in "${sources[@]}" "${tools[@]}" "$0"; do [ "$f" -nt "$stamp" ] && fresh=0; done
  [ -n "$(find data/lex -newer "$stamp" 2>/dev/null | head -1)" ] && fresh=0
  [ $fresh = 1 ] && exit 0
fi

start=$(date +%s%N)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build_one() { # dictionary name, lexicon folder name
  local name=$1 lex=$2
  rm -rf "$work/$lex"
  mkdir -p "$work/$lex"
  gzip -dc "$dicts/$name.dict.dz" > "$work/$name.dict"
  build/tools/vokabo-freedict "$dicts/$name.index" "$work/$name.dict" "$work/$name.list" \
    "$work/$lex/teckx.tab"
  # The FreeDict texts hold none of these, so they can part the list's items.
  # The handwritten lexicon of the same name, if any, is merged in, in UTF-8
  # (its end markers stay out of the list).
  if [ -f "data/lex/$lex/aalt.lex" ]; then
    to_list "data/lex/$lex" >> "$work/$name.list"
  fi
  build/tools/vokabo-lex insert --sep1 '|' --sep2 '~' --sep3 '^' "$work/$name.list" "$work/$lex" </dev/null
  rm -f "$work/$lex"/*.bak
  # Its extension folders (lex/svena ... lex/svenutv) follow the lexicon into UTF-8.
  for ext in data/lex/"$lex"?* ; do
    [ -d "$ext" ] || continue
    local e=${ext##*/}
    mkdir -p "$work/$e"
    cp "$work/$lex/teckx.tab" "$work/$e/" 2>/dev/null || true
    to_list "$ext" > "$work/$e.list"
    build/tools/vokabo-lex insert --sep1 '|' --sep2 '~' --sep3 '^' "$work/$e.list" "$work/$e" </dev/null
    rm -f "$work/$e"/*.bak "$work/$e/teckx.tab"
    # It keeps only the letter files it had.
    for f in "$work/$e"/*; do [ -e "$ext/${f##*/}" ] || rm -f "$f"; done
    extensions+=("$e")
  done
}
to_list() { # a handwritten one-byte lexicon as a UTF-8 insertion list
  build/tools/vokabo-lex to-list --utf8 --comments --sep1 ' | ' --sep2 ' ~ ' --sep3 ' ^' "$1" |
      grep -av $'^\.[^|~]*\xc3\xbf\xc3\xbf\xc3\xbf ' || true
}
extensions=()
build_one freedict-swe-eng sven
build_one freedict-eng-swe ensv

mkdir -p "$out"
for d in sven ensv "${extensions[@]}"; do
  rm -rf "${out:?}/$d"
  mv "$work/$d" "$out/"
done
if [ -f data/lex/lexlista.tab ]; then
  cp data/lex/lexlista.tab "$out/lexlista.tab"
else
  cat > "$out/lexlista.tab" <<'TAB'
Lexikonlista: namn"Lexikon 1"Lexikon 2"
Lista
Svenska-engelska"lex/sven/aalt.lex"lex/ensv/aalt.lex"
Engelska-svenska"lex/ensv/aalt.lex"lex/sven/aalt.lex"
TAB
fi
touch "$stamp"
echo "build-data: standardlexikonen byggda på $(( ($(date +%s%N) - start) / 1000000 )) ms" >&2
