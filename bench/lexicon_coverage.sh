#!/usr/bin/env bash
# How many headwords of the FreeDict sources the built default lexicons give
# as typed with all their translations: each source's articles are read as the
# converter reads them and every headword is looked up in its direction's
# lexicon (build/bench/lexicon_coverage). A shortfall that lexikonrapport.txt
# names with a reason is counted apart; the others are faults, listed first.
#   bench/lexicon_coverage.sh [DATA-FOLDER]   (default build/data: lex/ and the report)
set -euo pipefail
cd "$(dirname "$0")/.."
data=${1:-build/data}
dicts=${VOKABO_DICTS:-/usr/share/dictd}
tool=${VOKABO_COVERAGE_TOOL:-build/bench/lexicon_coverage}
[ -x "$tool" ] || { echo "lexicon_coverage: $tool saknas (bygg först)" >&2; exit 1; }
[ -f "$data/lexikonrapport.txt" ] || { echo "lexicon_coverage: $data/lexikonrapport.txt saknas" >&2; exit 1; }

out=$(mktemp)
trap 'rm -f "$out"' EXIT
# code and folder code, as scripts/build-data.sh names the pairs.
for l in "eng en" "bul bg" "deu de" "ell el" "fin fi" "fra fr" "ita it" "jpn ja" "lat la" \
         "nld nl" "nor no" "pol pl" "por pt" "rus ru" "spa es" "tur tr"; do
  set -- $l
  sv="sv$2" xs="$2sv"
  [ "$1" = eng ] && sv=sven xs=ensv
  [ -f "$dicts/freedict-swe-$1.index" ] && [ -d "$data/lex/$sv" ] || continue
  args=("$dicts/freedict-swe-$1.index" "$dicts/freedict-swe-$1.dict.dz")
  [ -f "$dicts/freedict-$1-swe.index" ] &&
      args+=("$dicts/freedict-$1-swe.index" "$dicts/freedict-$1-swe.dict.dz")
  "$tool" "$data/lexikonrapport.txt" "$data/lex/$sv" "$data/lex/$xs" "${args[@]}" \
      --svenska "$dicts"/freedict-swe-*.index >> "$out"
done
grep '^  ' "$out" | head -40 || true
grep -v '^  ' "$out" | awk '
  { printf "%s: %d uppslagsord, %d hela, %d med förluster som rapporten nämner, %d fel\n", $1, $2, $3, $4, $5
    h += $2; w += $3; n += $4; f += $5 }
  END { printf "Alla källor: %d av %d uppslagsord hittas med alla översättningar (%.3f %%), %d med förluster som rapporten nämner, %d fel (%.3f %%)\n",
               w, h, 100 * w / h, n, f, 100 * f / h }'
