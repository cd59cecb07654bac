#!/usr/bin/env bash
# Times "vokabo-lex translate" through the default lexicon lex/ensv on
# generated English texts of 1 MB and 4 MB (the second shows whether the
# time grows linearly), beside "hunspell -l" with Debian's en_US dictionary
# (a look-up of every word of the same text) in the same rounds. A tenth of
# the words are Swedish words the lexicon does not hold.
# Usage: bench/translation.sh [runs]
# Needs a build (./scripts/build.sh) and the default lexicons (./scripts/build-data.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
lex=build/data/lex/ensv
bin=build/tools/vokabo-lex
VOKABO_WITH_BENCH=1 ./scripts/deps.sh
[ -x "$bin" ] || { echo "translation: bygg först (./scripts/build.sh)" >&2; exit 1; }
[ -f "$lex/aalt.lex" ] || ./scripts/build-data.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The lexicon's one-word headwords and Swedish words, none misspelt.
source bench/text_lib.sh
cat "$lex"/*alt.lex | LC_ALL=C grep -a '^\.[a-z]*$' | LC_ALL=C awk 'length($0) > 2 { print substr($0, 2) }' |
  sort -u > "$work/words"
other_words /usr/share/dict/swedish "$work/swedish" $(($(wc -l < "$work/words") / 10))
cat "$work/words" "$work/swedish" > "$work/mixed"
make_text "$work/mixed" "$work/1mb.txt" 1000000 0 0
make_text "$work/mixed" "$work/4mb.txt" 4000000 0 0
for t in 1mb 4mb; do
  f="$work/$t.txt"
  echo "$t: $(wc -w < "$f") words, $(wc -l < "$f") lines"
  vokabo() { "$bin" translate "$lex" "$f"; }
  hunspell_l() { hunspell -l -d en_US "$f"; }
  compare "$runs" "translation, $t" "vokabo-lex translate" vokabo "hunspell -l en_US" hunspell_l
  echo "  $("$bin" translate "$lex" "$f" 2>&1 >/dev/null)"
done
