#!/usr/bin/env bash
# Times "vokabo-lex spell" with the full spelling list on generated Swedish
# texts of 1 MB and 4 MB (the second shows whether the time grows linearly),
# beside "hunspell -l" with Debian's sv_SE dictionary on the same texts in the
# same rounds. A tenth of the words are English words the list does not hold.
# Usage: bench/spelling.sh [runs]
# Needs a build (./scripts/build.sh) and the lists (./scripts/build-spelling.sh);
# hunspell comes with VOKABO_WITH_BENCH=1 ./scripts/deps.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
list=build/data/lex/stavlista.txt
bin=build/tools/vokabo-lex
VOKABO_WITH_BENCH=1 ./scripts/deps.sh
[ -x "$bin" ] || { echo "spelling: bygg först (./scripts/build.sh)" >&2; exit 1; }
[ -f "$list" ] || ./scripts/build-spelling.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The list's words, one in twenty misspelt.
source bench/text_lib.sh
tr -s ' \n' '\n\n' < "$list" | grep -v '^$' > "$work/words"
other_words /usr/share/hunspell/en_US.dic "$work/english" $(($(wc -l < "$work/words") / 10))
cat "$work/words" "$work/english" > "$work/mixed"
make_text "$work/mixed" "$work/1mb.txt" 1000000 0 0.05
make_text "$work/mixed" "$work/4mb.txt" 4000000 0 0.05
for t in 1mb 4mb; do
  f="$work/$t.txt"
  echo "$t: $(wc -w < "$f") words, $(wc -c < "$f") bytes"
  vokabo() { "$bin" spell "$list" "$f"; }
  hunspell_l() { hunspell -l -d sv_SE "$f"; }
  compare "$runs" "spelling, $t" "vokabo-lex spell" vokabo "hunspell -l sv_SE" hunspell_l
  echo "  words listed: vokabo-lex $(vokabo | wc -l), hunspell $(hunspell_l | wc -l)"
done
