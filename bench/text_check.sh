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

# The words of the text: the lexicon's one-word headwords in a fixed shuffled
# order, drawn with a Zipf-like law (few words often, many words rarely), one
# in ten written with a capital, one in twenty misspelt, with commas, full
# stops and lines of about 70 characters.
cat "$lex"/*alt.lex | LC_ALL=C grep -a '^\.[^ ]*$' | LC_ALL=C grep -av $'\xc3\xbf\xc3\xbf\xc3\xbf$' |
  LC_ALL=C awk 'length($0) > 6 { print substr($0, 2) }' | sort -u > "$work/words"
LC_ALL=C.UTF-8 awk -v n=100000 'BEGIN { srand(8) }
  { w[NR] = $0 }
  END {
    m = NR
    for (i = m; i > 1; i--) { j = int(rand() * i) + 1; t = w[i]; w[i] = w[j]; w[j] = t }
    line = ""
    for (k = 1; k <= n; k++) {
      r = int(m ^ rand()); if (r < 1) r = 1
      word = w[r]
      if (rand() < 0.05) { p = int(rand() * length(word)) + 1; word = substr(word, 1, p - 1) "q" substr(word, p + 1) }
      if (rand() < 0.1) word = toupper(substr(word, 1, 1)) substr(word, 2)
      if (rand() < 0.08) word = word (rand() < 0.5 ? "," : ".")
      line = line (line == "" ? "" : " ") word
      if (length(line) > 70) { print line; line = "" }
    }
    if (line != "") print line
  }' "$work/words" > "$text"
echo "text: $(wc -w < "$text") words, $(wc -c < "$text") bytes" >&2

best() { # command...: the best wall time of the runs, in seconds
  local b=""
  for _ in $(seq "$runs"); do
    local s e t
    s=$(date +%s%N); "$@" > /dev/null; e=$(date +%s%N)
    t=$(( (e - s) / 1000000 ))
    if [ -z "$b" ] || [ "$t" -lt "$b" ]; then b=$t; fi
  done
  printf '%d.%03d' $((b / 1000)) $((b % 1000))
}
check=$(best "$bin" check "$lex" "$text")
hun=$(best hunspell -l -d sv_SE "$text")
echo "vokabo-lex check: $check s (best of $runs)"
echo "hunspell -l sv_SE: $hun s (best of $runs)"
echo "words listed: vokabo-lex $("$bin" check "$lex" "$text" | wc -l), hunspell $(hunspell -l -d sv_SE "$text" | wc -l)"
