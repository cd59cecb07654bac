#!/usr/bin/env bash
# Builds the spelling list lex/stavlista.txt and the prediction list
# lex/prelista.txt into build/data from Debian's Swedish word list
# (wswedish, ISO-8859-1), converted to UTF-8. Skipped when they are newer
# than the word list, the tool and this script.
set -euo pipefail
cd "$(dirname "$0")/.."
words=/usr/share/dict/swedish
tool=build/tools/vokabo-spelldata
out=build/data/lex
[ -x "$tool" ] || { echo "build-spelling: $tool saknas (bygg först)" >&2; exit 1; }
if [ ! -f "$words" ]; then
  echo "build-spelling: $words saknas; stavnings- och förslagslistorna byggs inte" >&2
  exit 0
fi
if [ -f "$out/stavlista.txt" ] && [ -f "$out/prelista.txt" ]; then
  fresh=1
  for f in "$words" "$tool" "$0"; do [ "$f" -nt "$out/prelista.txt" ] && fresh=0; done
  [ $fresh = 1 ] && exit 0
fi
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
iconv -f ISO-8859-1 -t UTF-8 "$words" > "$work/words.txt"
"$tool" "$work/words.txt" "$out"
