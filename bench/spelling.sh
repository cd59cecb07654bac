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

# The words of the texts: the list's words in a fixed shuffled order, drawn
# with a Zipf-like law, one in ten with a capital, one in twenty misspelt,
# with commas, full stops and lines of about 70 characters.
make_text() { # bytes, file
  tr -s ' \n' '\n\n' < "$list" | grep -v '^$' > "$work/words"
  LC_ALL=C.UTF-8 awk -v bytes="$1" 'BEGIN { srand(8) }
    { w[NR] = $0 }
    END {
      m = NR
      for (i = m; i > 1; i--) { j = int(rand() * i) + 1; t = w[i]; w[i] = w[j]; w[j] = t }
      line = ""; size = 0
      while (size < bytes) {
        r = int(m ^ rand()); if (r < 1) r = 1
        word = w[r]
        if (rand() < 0.05) { p = int(rand() * length(word)) + 1; word = substr(word, 1, p - 1) "q" substr(word, p + 1) }
        if (rand() < 0.1) word = toupper(substr(word, 1, 1)) substr(word, 2)
        if (rand() < 0.08) word = word (rand() < 0.5 ? "," : ".")
        line = line (line == "" ? "" : " ") word
        if (length(line) > 70) { print line; size += length(line) + 1; line = "" }
      }
    }' "$work/words" > "$2"
}
make_text 1000000 "$work/1mb.txt"
make_text 4000000 "$work/4mb.txt"

best() { # command...: the best wall time of the runs, in milliseconds
  local b=""
  for _ in $(seq "$runs"); do
    local s e t
    s=$(date +%s%N); "$@" > /dev/null; e=$(date +%s%N)
    t=$(( (e - s) / 1000000 ))
    if [ -z "$b" ] || [ "$t" -lt "$b" ]; then b=$t; fi
  done
  echo "$b"
}
for t in 1mb 4mb; do
  f="$work/$t.txt"
  echo "$t: $(wc -w < "$f") words, $(wc -c < "$f") bytes"
  echo "  vokabo-lex spell:  $(best "$bin" spell "$list" "$f") ms (best of $runs)"
  echo "  hunspell -l sv_SE: $(best hunspell -l -d sv_SE "$f") ms (best of $runs)"
  echo "  words listed: vokabo-lex $("$bin" spell "$list" "$f" | wc -l), hunspell $(hunspell -l -d sv_SE "$f" | wc -l)"
done
