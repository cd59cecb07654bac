#!/usr/bin/env bash
# Times "vokabo-lex translate" through the default lexicon lex/ensv on
# generated English texts of 1 MB and 4 MB (the second shows whether the
# time grows linearly). Usage: bench/translation.sh [runs]
# Needs a build (./scripts/build.sh) and the default lexicons (./scripts/build-data.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
lex=build/data/lex/ensv
bin=build/tools/vokabo-lex
[ -x "$bin" ] || { echo "translation: bygg först (./scripts/build.sh)" >&2; exit 1; }
[ -f "$lex/aalt.lex" ] || ./scripts/build-data.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The lexicon's one-word headwords, none misspelt.
source bench/text_lib.sh
cat "$lex"/*alt.lex | LC_ALL=C grep -a '^\.[a-z]*$' | LC_ALL=C awk 'length($0) > 2 { print substr($0, 2) }' |
  sort -u > "$work/words"
make_text "$work/words" "$work/1mb.txt" 1000000 0 0
make_text "$work/words" "$work/4mb.txt" 4000000 0 0
best() { best_ms "$runs" "$@"; }
for t in 1mb 4mb; do
  f="$work/$t.txt"
  echo "$t: $(wc -w < "$f") words, $(wc -l < "$f") lines"
  echo "  vokabo-lex translate: $(best "$bin" translate "$lex" "$f") ms (best of $runs)"
  echo "  $("$bin" translate "$lex" "$f" 2>&1 >/dev/null)"
done
