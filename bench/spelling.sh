#!/usr/bin/env bash
# Times "vokabo-lex spell" with the full spelling list on generated Swedish
# texts of 1 MB and 4 MB (the second shows whether the time grows linearly),
# beside "hunspell -l" with Debian's sv_SE dictionary on the same texts.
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
make_text "$work/words" "$work/1mb.txt" 1000000 0 0.05
make_text "$work/words" "$work/4mb.txt" 4000000 0 0.05
best() { best_ms "$runs" "$@"; }
for t in 1mb 4mb; do
  f="$work/$t.txt"
  echo "$t: $(wc -w < "$f") words, $(wc -c < "$f") bytes"
  echo "  vokabo-lex spell:  $(best "$bin" spell "$list" "$f") ms (best of $runs)"
  echo "  hunspell -l sv_SE: $(best hunspell -l -d sv_SE "$f") ms (best of $runs)"
  echo "  words listed: vokabo-lex $("$bin" spell "$list" "$f" | wc -l), hunspell $(hunspell -l -d sv_SE "$f" | wc -l)"
done
