#!/usr/bin/env bash
# Times "vokabo-lex check" on generated Swedish texts of 100,000 words (about
# 1 MB) against the default Swedish lexicon, beside "hunspell -l" with Debian's
# sv_SE dictionary on the same text in the same rounds: one text of the
# lexicon's headwords, one of prose where a fifth of the words are Swedish word
# forms and English words the lexicon does not hold. Usage: bench/text_check.sh [runs]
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

# The lexicon's one-word headwords, 100,000 of them, one in twenty misspelt.
source bench/text_lib.sh
cat "$lex"/*alt.lex | LC_ALL=C grep -a '^\.[^ ]*$' | LC_ALL=C grep -av $'\xc3\xbf\xc3\xbf\xc3\xbf$' |
  LC_ALL=C awk 'length($0) > 6 { print substr($0, 2) }' | sort -u > "$work/words"
make_text "$work/words" "$work/headwords.txt" 0 100000 0.05
n=$(wc -l < "$work/words")
other_words /usr/share/dict/swedish "$work/other" $((n / 8))
other_words /usr/share/hunspell/en_US.dic "$work/english" $((n / 8))
cat "$work/words" "$work/other" "$work/english" > "$work/mixed"
make_text "$work/mixed" "$work/prose.txt" 0 100000 0.05
for t in headwords prose; do
  text=$work/$t.txt
  echo "$t: $(wc -w < "$text") words, $(wc -c < "$text") bytes"
  vokabo() { "$bin" check "$lex" "$text"; }
  hunspell_l() { hunspell -l -d sv_SE "$text"; }
  compare "$runs" "text check, $t" "vokabo-lex check" vokabo "hunspell -l sv_SE" hunspell_l
  echo "  words listed: vokabo-lex $(vokabo | wc -l), hunspell $(hunspell_l | wc -l)"
done
