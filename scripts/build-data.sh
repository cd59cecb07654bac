#!/usr/bin/env bash
# Builds the default lexicon pairs, Swedish to and from each language that
# Debian's FreeDict dictionaries cover, into build/data/lex with lexlista.tab.
# One lexicon folder per direction: the converter writes an insertion list
# from both dictionaries of the pair and vokabo-lex inserts it; where Debian
# has no X-to-Swedish dictionary, that direction is the reversal of the
# Swedish-to-X lexicon. Every lexicon is UTF-8. Skipped when the stamp is
# newer than the dictionaries, the tools and this script.
#
# VOKABO_PAIRS="rus deu" builds only those pairs, VOKABO_DATA_OUT=DIR puts
# the result in DIR/lex instead (both for tests; no stamp is written then).
set -euo pipefail
cd "$(dirname "$0")/.."
dicts=${VOKABO_DICTS:-/usr/share/dictd}
outdir=${VOKABO_DATA_OUT:-build/data}
out=$outdir/lex
stamp=build/.freedict-stamp
tools=(build/tools/vokabo-freedict build/tools/vokabo-lex)
for t in "${tools[@]}"; do [ -x "$t" ] || { echo "build-data: $t saknas (bygg först)" >&2; exit 1; }; done

# code, folder code, Swedish name. The dictionaries are freedict-swe-CODE and,
# where Debian has it, freedict-CODE-swe.
languages=(
  "eng en Engelska" "bul bg Bulgariska" "deu de Tyska" "ell el Grekiska" "fin fi Finska"
  "fra fr Franska" "ita it Italienska" "jpn ja Japanska" "lat la Latin" "nld nl Nederländska"
  "nor no Norska" "pol pl Polska" "por pt Portugisiska" "rus ru Ryska" "spa es Spanska"
  "tur tr Turkiska"
)
selected=()
for l in "${languages[@]}"; do
  set -- $l
  if [ -n "${VOKABO_PAIRS:-}" ] && [[ " $VOKABO_PAIRS " != *" $1 "* ]]; then continue; fi
  if [ -f "$dicts/freedict-swe-$1.index" ] && [ -f "$dicts/freedict-swe-$1.dict.dz" ]; then
    selected+=("$l")
  else
    echo "build-data: freedict-swe-$1 saknas; paret Svenska-$3 byggs inte" >&2
  fi
done
[ ${#selected[@]} -gt 0 ] || exit 0

if [ -z "${VOKABO_DATA_OUT:-}${VOKABO_PAIRS:-}" ] && [ -f "$stamp" ] && [ -f "$out/lexlista.tab" ]; then
  fresh=1
  for f in "$dicts"/freedict-*swe* "${tools[@]}" "$0"; do [ "$f" -nt "$stamp" ] && fresh=0; done
  [ -n "$(find data/lex -newer "$stamp" 2>/dev/null | head -1)" ] && fresh=0
  [ $fresh = 1 ] && exit 0
fi

start=$(date +%s%N)
# The letter files are rewritten many times over: in memory when possible.
tmpbase=${TMPDIR:-/tmp}
[ -d /dev/shm ] && [ -w /dev/shm ] && tmpbase=/dev/shm
work=$(mktemp -d "$tmpbase/vokabo-data.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/lex" "$work/report"

S1=$'\x1f' S2=$'\x1e' S3=$'\x1d' # the converter's list separators
insert() { # list, folder; what finds no place goes to the report
  build/tools/vokabo-lex insert --exact --sep1 "$S1" --sep2 "$S2" --sep3 "$S3" "$1" "$2" \
      </dev/null 2> "$2.err"
  rm -f "$2"/*.bak
  unplaced "$2" "insortering"
}
unplaced() { # folder, tool: the tool's notes on entries that found no place
  if grep -aq 'kunde inte placeras' "$1.err"; then
    echo "${1##*/} ($2): $(grep -a -h 'kunde inte placeras' "$1.err")"
    grep -a '^  ej placerat' "$1.err" || true
  fi >> "$1.report"
  rm -f "$1.err"
}
to_list() { # a handwritten one-byte lexicon as a UTF-8 insertion list
  build/tools/vokabo-lex to-list --utf8 --comments --sep1 " $S1 " --sep2 " $S2 " --sep3 " $S3" "$1" |
      grep -av "^\.[^$S1$S2]*"$'\xc3\xbf\xc3\xbf\xc3\xbf ' || true
}
ms() { echo $(( ($(date +%s%N) - $1) / 1000000 )); }

# The handwritten lexicon of the same name, if any, is merged in; its
# extension folders (lex/svena ...) follow it into UTF-8.
merge_handwritten() { # folder name
  local lex=$1
  [ -f "data/lex/$lex/aalt.lex" ] || return 0
  to_list "data/lex/$lex" > "$work/$lex.hand.list"
  insert "$work/$lex.hand.list" "$work/lex/$lex"
  for ext in data/lex/"$lex"?*; do
    [ -d "$ext" ] || continue
    local e=${ext##*/}
    mkdir -p "$work/lex/$e"
    cp "$work/lex/$lex/teckx.tab" "$work/lex/$e/"
    to_list "$ext" > "$work/$e.list"
    insert "$work/$e.list" "$work/lex/$e"
    rm -f "$work/lex/$e/teckx.tab"
    # It keeps only the letter files it had.
    for f in "$work/lex/$e"/*; do [ -e "$ext/${f##*/}" ] || rm -f "$f"; done
  done
}

build_pair() { # code, folder code, Swedish name
  local code=$1 fc=$2 name=$3 t0
  t0=$(date +%s%N)
  local sv="sv$fc" xs="${fc}sv" args=()
  [ "$code" = eng ] && sv=sven xs=ensv
  local w="$work/$code"
  mkdir -p "$w" "$work/lex/$sv" "$work/lex/$xs"
  gzip -dc "$dicts/freedict-swe-$code.dict.dz" > "$w/swe-x.dict"
  args=("$dicts/freedict-swe-$code.index" "$w/swe-x.dict" "$w/$sv.list")
  local both=0
  if [ -f "$dicts/freedict-$code-swe.index" ] && [ -f "$dicts/freedict-$code-swe.dict.dz" ]; then
    both=1
    gzip -dc "$dicts/freedict-$code-swe.dict.dz" > "$w/x-swe.dict"
    args+=("$dicts/freedict-$code-swe.index" "$w/x-swe.dict" "$w/$xs.list")
  fi
  build/tools/vokabo-freedict pair "${args[@]}" > "$w/pair.txt"
  local nsv nxs
  read -r _ nsv nxs < "$w/pair.txt"
  tail -n +2 "$w/pair.txt" > "$work/report/$code.txt"
  rm -f "$w"/*.dict
  build/tools/vokabo-freedict table "$work/lex/$sv/teckx.tab"
  insert "$w/$sv.list" "$work/lex/$sv"
  [ "$code" = eng ] && merge_handwritten "$sv"
  if [ $both = 1 ]; then
    build/tools/vokabo-freedict table "$work/lex/$xs/teckx.tab"
    insert "$w/$xs.list" "$work/lex/$xs"
  else
    build/tools/vokabo-lex reverse "$work/lex/$sv" "$work/lex/$xs" > /dev/null 2> "$work/lex/$xs.err" </dev/null
    rm -f "$work/lex/$xs"/*.bak
    unplaced "$work/lex/$xs" "omvändning"
    build/tools/vokabo-freedict order "$work/lex/$xs" "$work/lex/$sv" > "$w/order.txt"
    read -r _ nxs _ < "$w/order.txt"
    nxs=${nxs%,}
  fi
  [ "$code" = eng ] && merge_handwritten "$xs"
  local reports=("$work/lex/$sv.report" "$work/lex/$xs.report")
  [ "$code" = eng ] && reports+=("$work/lex"/sven?*.report "$work/lex"/ensv?*.report)
  cat "${reports[@]}" >> "$work/report/$code.txt" 2>/dev/null || true
  rm -rf "$w" "${reports[@]}"
  local how="omvänt"
  [ $both = 1 ] && how="från freedict-$code-swe"
  printf 'build-data: Svenska-%s: %s %s uppslag, %s %s uppslag (%s), %s ms\n' "$name" \
      "$sv" "$nsv" "$xs" "$nxs" "$how" "$(ms "$t0")" >&2
}

# Two pairs at a time; the first that fails stops the build.
jobs_max=2
running=0
for l in "${selected[@]}"; do
  if [ $running -ge $jobs_max ]; then
    wait -n || { echo "build-data: bygget misslyckades" >&2; exit 1; }
    running=$((running - 1))
  fi
  build_pair $l &
  running=$((running + 1))
done
while [ $running -gt 0 ]; do
  wait -n || { echo "build-data: bygget misslyckades" >&2; exit 1; }
  running=$((running - 1))
done

# The lexicon list: the handwritten one, then a line for each direction of
# each pair that it lacks.
{
  if [ -f data/lex/lexlista.tab ]; then cat data/lex/lexlista.tab
  else printf 'Lexikonlista för Vokabo: namn"Lexikon1"Lexikon2"\nLista\n'; fi
} > "$work/lex/lexlista.tab"
for l in "${selected[@]}"; do
  set -- $l
  sv="sv$2" xs="$2sv"
  [ "$1" = eng ] && sv=sven xs=ensv
  for line in "Svenska-$3\"lex/$sv/aalt.lex\"lex/$xs/aalt.lex\"" "$3-Svenska\"lex/$xs/aalt.lex\"lex/$sv/aalt.lex\""; do
    grep -qxF "$line" "$work/lex/lexlista.tab" || printf '%s\n' "$line" >> "$work/lex/lexlista.tab"
  done
done
cat "$work"/report/*.txt > "$work/lex.report"

# Into place: the whole lex folder at once, so a failed build leaves the old one.
mkdir -p "$outdir"
rm -rf "$outdir/lex.new" "$outdir/lex.old"
cp -R "$work/lex" "$outdir/lex.new"
cp "$work/lex.report" "$outdir/lexikonrapport.txt"
[ -d "$out" ] && mv "$out" "$outdir/lex.old"
mv "$outdir/lex.new" "$out"
rm -rf "$outdir/lex.old"
[ -z "${VOKABO_DATA_OUT:-}${VOKABO_PAIRS:-}" ] && touch "$stamp"
echo "build-data: ${#selected[@]} lexikonpar byggda på $(ms "$start") ms (rapport: $outdir/lexikonrapport.txt)" >&2
