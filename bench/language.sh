#!/usr/bin/env bash
# Base forms and Hunspell spelling on ordinary Swedish prose of our own
# (bench/texts/svensk_prosa*.txt, texts on different matters, each
# measured alone):
# - the share of words that "vokabo-lex translate" through lex/sven leaves
#   in Swedish, without base forms (no sprak.txt) and with them;
# - false alarms per 1,000 words of the spelling check, with the list alone
#   and with the list and the sv_SE dictionary (the text has no misspelling);
# - the whole-text check of a generated 1 MB text beside "hunspell -l", and
#   its translation through lex/sven.
# Usage: bench/language.sh [runs]. Needs a build and the default lexicons
# (./scripts/build-data.sh) and lists (./scripts/build-spelling.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
bin=build/tools/vokabo-lex
lex=${VOKABO_SVEN:-build/data/lex/sven}
list=${VOKABO_STAVLISTA:-build/data/lex/stavlista.txt}
[ -x "$bin" ] || { echo "language: bygg först (./scripts/build.sh)" >&2; exit 1; }
[ -f "$lex/aalt.lex" ] || { echo "language: $lex saknas (./scripts/build-data.sh)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$lex" "$work/sven"
rm -f "$work/sven/sprak.txt"
cp -R "$lex" "$work/sven-sprak"
printf 'sv_SE\nen_US\n' > "$work/sven-sprak/sprak.txt"
unknown() { "$bin" translate "$1" "$prose" 2>&1 >/dev/null | sed -n 's/^Okända ord: //p'; }

# Every occurrence counts, as "Sök stavfel" marks each.
alarms() { # the misspelled words as "spell LIST FILE" lists them, per occurrence
  local marked
  marked=$("$@" | sort -u)
  [ -z "$marked" ] && { echo 0; return; }
  tr -s ' \n.,;:!?' '\n' < "$prose" | grep -Fxc -f <(printf '%s\n' "$marked") || true
}
for prose in bench/texts/svensk_prosa*.txt; do
  words=$(wc -w < "$prose")
  echo "${prose##*/}: $words words"
  before=$(unknown "$work/sven")
  after=$(unknown "$work/sven-sprak")
  awk -v b="$before" -v a="$after" -v n="$words" 'BEGIN {
    printf "  untranslated: without sprak.txt %d (%.1f %%), with it (base forms, compounds) %d (%.1f %%)\n", b, 100*b/n, a, 100*a/n }'
  if [ -f "$list" ]; then
    a1=$(alarms "$bin" spell "$list" "$prose")
    a2=$(alarms "$bin" spell --lang sv_SE --list "$list" "$prose")
    awk -v a="$a1" -v b="$a2" -v n="$words" 'BEGIN {
      printf "  false alarms per 1000 words: list alone %.1f, list and sv_SE %.1f\n", 1000*a/n, 1000*b/n }'
    echo "  marked with sv_SE: $("$bin" spell --lang sv_SE --list "$list" "$prose" | tr '\n' ' ')"
  fi
done
prose=bench/texts/svensk_prosa.txt

source bench/text_lib.sh
tr -s ' \n' '\n\n' < "${list:-/dev/null}" 2>/dev/null | grep -v '^$' > "$work/words" ||
  tr -s ' \n.,' '\n\n\n\n' < "$prose" | grep -v '^$' > "$work/words"
make_text "$work/words" "$work/1mb.txt" 1000000 0 0.05
echo "1 MB: $(wc -w < "$work/1mb.txt") words"
lang_list() { "$bin" spell --lang sv_SE --list "$list" "$work/1mb.txt"; }
lang_only() { "$bin" spell --lang sv_SE "$work/1mb.txt"; }
hunspell_l() { hunspell -l -d sv_SE "$work/1mb.txt"; }
compare "$runs" "spelling sv_SE and list, 1 MB" "spell --lang sv_SE --list" lang_list \
  "hunspell -l sv_SE" hunspell_l
compare "$runs" "spelling sv_SE, 1 MB" "spell --lang sv_SE" lang_only "hunspell -l sv_SE" hunspell_l
# The translation of the same text through lex/sven with its sprak.txt: most
# of its words are no headword, and each is tried by its forms and parts.
translate_sv() { "$bin" translate "$work/sven-sprak" "$work/1mb.txt"; }
compare "$runs" "translation sv, 1 MB" "translate sven" translate_sv "hunspell -l sv_SE" hunspell_l
