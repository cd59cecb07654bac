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
# the result in DIR/lex instead, VOKABO_TOOLS=DIR takes the tools from DIR
# (for tests; no stamp is written then), VOKABO_BUILD_DIR=DIR builds with
# the build folder DIR (default build), as the package build does.
set -euo pipefail
here=${0%/*}; [ "$here" = "$0" ] && here=.
cd "$here/.."
b=${VOKABO_BUILD_DIR:-build}
dicts=${VOKABO_DICTS:-/usr/share/dictd}
outdir=${VOKABO_DATA_OUT:-$b/data}
out=$outdir/lex
stamp=$b/.freedict-stamp
bin=${VOKABO_TOOLS:-$b/tools}
tools=("$bin"/vokabo-freedict "$bin"/vokabo-lex)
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
now() { local t=${EPOCHREALTIME/[.,]/}; echo $((t / 1000)); } # ms, without a process

# How common each word is, counted over every FreeDict dictionary between two
# of the languages built and Swedish and over the fortune cookies of those
# languages (docs/formats/word-frequency.md): it puts the plain word first.
# Counted again only when a dictionary, a text or the tool changed.
# They are the converter's input and no part of the data the program reads:
# build/freq, outside build/data (or DIR/freq with VOKABO_DATA_OUT).
freq=$b/freq
[ -n "${VOKABO_DATA_OUT:-}" ] && freq=$outdir/freq
if [ -z "${VOKABO_DATA_OUT:-}" ] && [ -d "$b/data/freq" ]; then
  # Where an earlier build counted them.
  if [ -d "$freq" ]; then rm -rf "$b/data/freq"; else mv "$b/data/freq" "$freq"; fi
fi
fortunes=${VOKABO_FORTUNES:-/usr/share/games/fortunes}
codes=" swe "
for l in "${selected[@]}"; do set -- $l; codes+="$1 "; done
freq_dicts=()
for f in "$dicts"/freedict-*-*.index; do
  pair=${f##*/freedict-}; pair=${pair%.index}
  [[ "$codes" == *" ${pair%-*} "* && "$codes" == *" ${pair#*-} "* ]] || continue
  [ -f "${f%.index}.dict.dz" ] || [ -f "${f%.index}.dict" ] || continue
  freq_dicts+=("$f")
done
# The texts: plain files (the .u8 copies and the offensive sets left out).
plain_texts() { # folder: its plain files, not links, in byte order (no process)
  local LC_ALL=C f
  texts=()
  for f in "$1"/*; do
    [ -f "$f" ] && [ ! -L "$f" ] || continue
    case $f in *.dat | *.u8) continue ;; esac
    texts+=("$f")
  done
}
for l in "eng ." "deu de" "spa es" "ita it" "pol pl" "rus ru"; do
  set -- $l
  [[ "$codes" == *" $1 "* ]] || continue
  plain_texts "$fortunes/$2"
  [ ${#texts[@]} -gt 0 ] && freq_dicts+=(--text "$1" "${texts[@]}")
done
fresh_freq=0
if [ -f "$freq/.stamp" ] && [ -f "$freq/swe.txt" ]; then
  fresh_freq=1
  for f in "${freq_dicts[@]}" "$bin"/vokabo-freedict; do
    [ -f "$f" ] && [ "$f" -nt "$freq/.stamp" ] && fresh_freq=0
  done
  IFS= read -r counted < "$freq/.stamp" || true
  [ "$counted" = "${freq_dicts[*]}" ] || fresh_freq=0
fi
if [ $fresh_freq = 0 ]; then
  t0=$(now)
  rm -rf "$freq.new"
  "$bin"/vokabo-freedict frequency "$freq.new" "${freq_dicts[@]}" >/dev/null
  printf '%s\n' "${freq_dicts[*]}" > "$freq.new/.stamp"
  rm -rf "$freq"
  mv "$freq.new" "$freq"
  echo "build-data: ordfrekvenser, $(( $(now) - t0 )) ms" >&2
fi

if [ -z "${VOKABO_DATA_OUT:-}${VOKABO_PAIRS:-}" ] && [ -f "$stamp" ] && [ -f "$out/lexlista.tab" ]; then
  fresh=1
  for f in "$dicts"/freedict-*swe* "$dicts"/freedict-*eng* "${tools[@]}" "$0" "$freq/.stamp"; do [ "$f" -nt "$stamp" ] && fresh=0; done
  shopt -s globstar nullglob
  for f in data/lex data/lex/**; do [ "$f" -nt "$stamp" ] && fresh=0 && break; done
  shopt -u globstar nullglob
  [ $fresh = 1 ] && exit 0
fi

start=$(now)

# The letter files are rewritten many times over: in memory when possible.
tmpbase=${TMPDIR:-/tmp}
[ -d /dev/shm ] && [ -w /dev/shm ] && tmpbase=/dev/shm
work=$(mktemp -d "$tmpbase/vokabo-data.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/lex" "$work/report"
# Starting a process is dear on a busy machine: the steps below start few.
# The converter makes many small allocations; huge pages spare it most page faults.
export GLIBC_TUNABLES=${GLIBC_TUNABLES:+$GLIBC_TUNABLES:}glibc.malloc.hugetlb=1

S1=$'\x1f' S2=$'\x1e' S3=$'\x1d' # the converter's list separators
note_unplaced() { # folder, tool, its messages: what found no place goes to the report
  local line head=""
  while IFS= read -r line; do
    case $line in
      *"kunde inte placeras"*) head="${1##*/} ($2): $line"; printf '%s\n' "$head" ;;
      "  ej placerat"*) printf '%s\n' "$line" ;;
    esac
  done <<< "$3" >> "$1.report"
}
insert() { # list, folder
  local msg
  msg=$("$bin"/vokabo-lex insert --exact --sep1 "$S1" --sep2 "$S2" --sep3 "$S3" "$1" "$2" \
      2>&1 >/dev/null </dev/null)
  note_unplaced "$2" insortering "$msg"
}
to_list() { # a handwritten one-byte lexicon as a UTF-8 insertion list
  "$bin"/vokabo-lex to-list --utf8 --comments --sep1 " $S1 " --sep2 " $S2 " --sep3 " $S3" "$1" |
      grep -av "^\.[^$S1$S2]*"$'\xc3\xbf\xc3\xbf\xc3\xbf ' || true
}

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

# The Hunspell name of a folder code's language, for sprak.txt (a language
# without a Hunspell dictionary still gets its name: it simply has none).
hunspell_name() {
  case $1 in
    en) echo en_US ;; no) echo nb_NO ;; el) echo el_GR ;; ja) echo ja_JP ;; la) echo la ;;
    *) echo "$1_$(tr '[:lower:]' '[:upper:]' <<< "$1")" ;;
  esac
}

build_pair() { # code, folder code, Swedish name
  local code=$1 fc=$2 name=$3 t0
  t0=$(now)
  local sv="sv$fc" xs="${fc}sv" args nsv nxs how="omvänt" out
  [ "$code" = eng ] && sv=sven xs=ensv
  args=("$dicts/freedict-swe-$code.index" "$dicts/freedict-swe-$code.dict.dz" "$work/lex/$sv")
  if [ -f "$dicts/freedict-$code-swe.index" ] && [ -f "$dicts/freedict-$code-swe.dict.dz" ]; then
    args+=("$dicts/freedict-$code-swe.index" "$dicts/freedict-$code-swe.dict.dz" "$work/lex/$xs")
    how="från freedict-$code-swe"
  fi
  # Every Swedish dictionary's headwords help to tell Swedish explanations from
  # translations; the dictionaries with English confirm a translation through it.
  "$bin"/vokabo-freedict pair --frequency "$freq" --pivot "$dicts" "${english[@]}" "${args[@]}" \
      --svenska "$dicts"/freedict-swe-*.index > "$work/report/$code.txt"
  read -r _ nsv nxs < "$work/report/$code.txt"
  # The handwritten lexicon of the same name holds plain words: its entries go
  # in first, so that their alternatives lead those of the dictionaries.
  [ "$code" = eng ] && merge_handwritten "$sv"
  insert "$work/lex/$sv.list" "$work/lex/$sv"
  if [ ${#args[@]} = 6 ]; then
    [ "$code" = eng ] && merge_handwritten "$xs"
    insert "$work/lex/$xs.list" "$work/lex/$xs"
  else
    out=$("$bin"/vokabo-lex reverse "$work/lex/$sv" "$work/lex/$xs" 2>&1 >/dev/null </dev/null)
    note_unplaced "$work/lex/$xs" omvändning "$out"
    out=$("$bin"/vokabo-freedict order --frequency "$freq" --pivot "$dicts" --language "$code" \
        "${english[@]}" "$work/lex/$xs" "$work/lex/$sv")
    read -r _ nxs _ <<< "$out"
    nxs=${nxs%,}
  fi
  local hn
  hn=$(hunspell_name "$fc")
  printf 'sv_SE\n%s\n' "$hn" > "$work/lex/$sv/sprak.txt"
  printf '%s\nsv_SE\n' "$hn" > "$work/lex/$xs/sprak.txt"
  printf 'build-data: Svenska-%s: %s %s uppslag, %s %s uppslag (%s), %s ms\n' "$name" \
      "$sv" "$nsv" "$xs" "$nxs" "$how" "$(( $(now) - t0 ))" >&2
}

# The English pair first: its built lexicons name the plain English word of
# each Swedish word, which confirms the plain translation in the other pairs.
english=()
for l in "${selected[@]}"; do
  set -- $l
  [ "$1" = eng ] || continue
  build_pair $l || { echo "build-data: bygget misslyckades" >&2; exit 1; }
  english=(--english "$work/lex/sven" "$work/lex/ensv")
done
# Then two pairs at a time; the first that fails stops the build.
jobs_max=2
running=0
for l in "${selected[@]}"; do
  set -- $l
  [ "$1" = eng ] && continue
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
list="$work/lex/lexlista.tab"
if [ -f data/lex/lexlista.tab ]; then cp data/lex/lexlista.tab "$list"
else printf 'Lexikonlista för Vokabo: namn"Lexikon1"Lexikon2"\nLista\n' > "$list"; fi
mapfile -t have < "$list"
for l in "${selected[@]}"; do
  set -- $l
  sv="sv$2" xs="$2sv"
  [ "$1" = eng ] && sv=sven xs=ensv
  for line in "Svenska-$3\"lex/$sv/aalt.lex\"lex/$xs/aalt.lex\"" "$3-Svenska\"lex/$xs/aalt.lex\"lex/$sv/aalt.lex\""; do
    [[ " ${have[*]} " == *" $line "* ]] || printf '%s\n' "$line" >> "$list"
  done
done

# The report: each pair's conversion, then what the tools could not place.
for l in "${selected[@]}"; do
  set -- $l
  sv="sv$2" xs="$2sv"
  [ "$1" = eng ] && sv=sven xs=ensv
  tail -n +2 "$work/report/$1.txt"
  cat "$work/lex/$sv".report "$work/lex/$xs".report "$work/lex"/"$sv"?*.report 2>/dev/null || true
done > "$work/report.txt"
rm -f "$work"/lex/*.report "$work"/lex/*.list "$work"/lex/*/*.bak
scripts/stamp-lexicons.sh "$work"/lex/*/

# Into place: the whole lex folder at once, so a failed build leaves the old one.
mkdir -p "$outdir"
rm -rf "$outdir/lex.new" "$outdir/lex.old"
cp -R "$work/lex" "$outdir/lex.new"
cp "$work/report.txt" "$outdir/lexikonrapport.txt"
[ -d "$out" ] && mv "$out" "$outdir/lex.old"
mv "$outdir/lex.new" "$out"
rm -rf "$outdir/lex.old"
[ -z "${VOKABO_DATA_OUT:-}${VOKABO_PAIRS:-}" ] && touch "$stamp"
echo "build-data: ${#selected[@]} lexikonpar byggda på $(( $(now) - start )) ms (rapport: $outdir/lexikonrapport.txt)" >&2
