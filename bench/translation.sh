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

# The lexicon's one-word headwords, drawn with a Zipf-like law, one in ten
# with a capital, with commas, full stops and lines of about 70 characters.
cat "$lex"/*alt.lex | LC_ALL=C grep -a '^\.[a-z]*$' | LC_ALL=C awk 'length($0) > 2 { print substr($0, 2) }' |
  sort -u > "$work/words"
make_text() { # bytes, file
  LC_ALL=C.UTF-8 awk -v bytes="$1" 'BEGIN { srand(8) }
    { w[NR] = $0 }
    END {
      m = NR
      for (i = m; i > 1; i--) { j = int(rand() * i) + 1; t = w[i]; w[i] = w[j]; w[j] = t }
      line = ""; size = 0
      while (size < bytes) {
        r = int(m ^ rand()); if (r < 1) r = 1
        word = w[r]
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
    s=$(date +%s%N); "$@" > /dev/null 2>&1; e=$(date +%s%N)
    t=$(( (e - s) / 1000000 ))
    if [ -z "$b" ] || [ "$t" -lt "$b" ]; then b=$t; fi
  done
  echo "$b"
}
for t in 1mb 4mb; do
  f="$work/$t.txt"
  echo "$t: $(wc -w < "$f") words, $(wc -l < "$f") lines"
  echo "  vokabo-lex translate: $(best "$bin" translate "$lex" "$f") ms (best of $runs)"
  echo "  $("$bin" translate "$lex" "$f" 2>&1 >/dev/null)"
done
