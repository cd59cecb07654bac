#!/usr/bin/env bash
# Times "vokabo-lex check" on a generated Swedish text of 100,000 words (about
# 1 MB) against the default Swedish lexicon, beside "hunspell -l" with Debian's
# sv_SE dictionary on the same text. Usage: bench/text_check.sh [runs]
# Needs a build (./scripts/build.sh) and the default lexicons
# (./scripts/build-data.sh); hunspell comes with VOKABO_WITH_BENCH=1 ./scripts/deps.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
lex=build/data/lex/sven
bin=build/tools/vokabo-lex
VOKABO_WITH_BENCH=1 ./scripts/deps.sh
[ -x "$bin" ] || { echo "text_check: bygg först (./scripts/build.sh)" >&2; exit 1; }
[ -f "$lex/aalt.lex" ] || ./scripts/build-data.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
text=$work/text.txt

# The lexicon's one-word headwords, 100,000 of them, one in twenty misspelt.
source bench/text_lib.sh
cat "$lex"/*alt.lex | LC_ALL=C grep -a '^\.[^ ]*$' | LC_ALL=C grep -av $'\xc3\xbf\xc3\xbf\xc3\xbf$' |
  LC_ALL=C awk 'length($0) > 6 { print substr($0, 2) }' | sort -u > "$work/words"
make_text "$work/words" "$text" 0 100000 0.05
echo "text: $(wc -w < "$text") words, $(wc -c < "$text") bytes" >&2
best() { # command...: the best wall time of the runs, in seconds
  local b
  b=$(best_ms "$runs" "$@")
  printf '%d.%03d' $((b / 1000)) $((b % 1000))
}
check=$(best "$bin" check "$lex" "$text")
hun=$(best hunspell -l -d sv_SE "$text")
echo "vokabo-lex check: $check s (best of $runs)"
echo "hunspell -l sv_SE: $hun s (best of $runs)"
echo "words listed: vokabo-lex $("$bin" check "$lex" "$text" | wc -l), hunspell $(hunspell -l -d sv_SE "$text" | wc -l)"
