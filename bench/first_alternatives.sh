#!/usr/bin/env bash
# The share of right first alternatives: looks each word of
# bench/first_alternatives.tsv up in the built default lexicons and checks the
# first alternative against the plain translations a learner expects.
#   bench/first_alternatives.sh [LEX-FOLDER]   (default build/data/lex)
set -uo pipefail
cd "$(dirname "$0")/.."
lex=${1:-build/data/lex}
declare -A right total
while IFS=$'\t' read -r folder word accepted; do
  [[ -z "$folder" || "$folder" == \#* ]] && continue
  first=$(build/tools/vokabo-lex lookup "$lex/$folder" "$word" 2>/dev/null | sed -n 2p)
  first=${first#\#? } # "#x red" shows red on a colour: the word is what counts
  total[$folder]=$(( ${total[$folder]:-0} + 1 ))
  if [[ "|$accepted|" == *"|$first|"* ]]; then
    right[$folder]=$(( ${right[$folder]:-0} + 1 ))
  else
    printf '  %s %s: %s (väntat %s)\n' "$folder" "$word" "${first:-inget}" "$accepted"
  fi
done < bench/first_alternatives.tsv
for f in "${!total[@]}"; do
  printf '%s: %d av %d rätt första alternativ\n' "$f" "${right[$f]:-0}" "${total[$f]}"
done | sort
