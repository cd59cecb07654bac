#!/usr/bin/env bash
# Builds the spelling list lex/stavlista.txt and the prediction list of each
# spelling language into build/data/lex: lex/prelista.txt for Swedish and
# lex/prelista_<dictionary>.txt for the others (docs/formats/spelling-lists.md).
# The words come from Debian's word lists (wswedish, wngerman, ...), for
# Russian and Greek from the Hunspell dictionary expanded with unmunch, and
# for Turkish from the Hunspell dictionary's stems (unmunch cannot read its
# numbered flags). They are ranked by the word frequencies build-data.sh
# counts and, for Swedish, also by the prose of the book Debian ships as
# cfi-sv. A list is skipped when it is newer than its sources, the tool and
# this script; a language whose words are not installed is left out.
# VOKABO_BUILD_DIR=DIR: the build folder (default build), as the package build sets it.
set -euo pipefail
here=${0%/*}; [ "$here" = "$0" ] && here=.
cd "$here/.."
b=${VOKABO_BUILD_DIR:-build}
tool=$b/tools/vokabo-spelldata
out=$b/data/lex
dict=${VOKABO_WORDLISTS:-/usr/share/dict}
hunspell=${VOKABO_HUNSPELL:-/usr/share/hunspell}
book=/usr/share/doc/cfi-sv/cfi.html
freq=${VOKABO_FREQ:-}
if [ -z "$freq" ]; then
  for d in "$b"/freq "$b"/data/freq; do [ -d "$d" ] && { freq=$d; break; }; done
fi
[ -x "$tool" ] || { echo "build-spelling: $tool saknas (bygg först)" >&2; exit 1; }
[ -n "$freq" ] || echo "build-spelling: inga ordfrekvenser (kör build-data.sh); listorna ordnas utan dem" >&2

# Dictionary name, where the words come from, frequency table.
lists=(
  "sv_SE dict:swedish:ISO-8859-1 swe" "en_US dict:american-english:UTF-8 eng"
  "de_DE dict:ngerman:UTF-8 deu"      "fr_FR dict:french:UTF-8 fra"
  "es_ES dict:spanish:UTF-8 spa"      "it_IT dict:italian:UTF-8 ita"
  "pl_PL dict:polish:UTF-8 pol"       "pt_PT dict:portuguese:UTF-8 por"
  "nl_NL dict:dutch:UTF-8 nld"        "nb_NO dict:bokmaal:ISO-8859-1 nor"
  "nn_NO dict:nynorsk:ISO-8859-1 nor" "bg_BG dict:bulgarian:UTF-8 bul"
  "ru_RU unmunch:ru_RU rus"           "el_GR unmunch:el_GR ell"
  "tr_TR stems:tr_TR tur"
)
work=
trap '[ -z "$work" ] || rm -rf "$work"' EXIT

# The encoding a Hunspell dictionary names in its .aff file.
aff_encoding() { sed -n 's/^SET[[:space:]]*\([^[:space:]]*\).*/\1/p' "$1" | head -1; }

for l in "${lists[@]}"; do
  set -- $l
  name=$1 source=$2 table=${freq:+$freq/$3.txt}
  [ -n "$table" ] && [ ! -f "$table" ] && table=
  IFS=: read -r kind file encoding <<< "$source"
  case $kind in
    dict) inputs=("$dict/$file") ;;
    *) inputs=("$hunspell/$file.dic" "$hunspell/$file.aff") ;;
  esac
  if [ ! -f "${inputs[0]}" ]; then
    echo "build-spelling: ${inputs[0]} saknas; förslagslistan för $name byggs inte" >&2
    continue
  fi
  if [ "$name" = sv_SE ]; then
    target=$out/prelista.txt
    extra=(--spelling "$out/stavlista.txt")
    [ -f "$book" ] && { extra+=(--html "$book"); inputs+=("$book"); }
  else
    target=$out/prelista_$name.txt
    extra=()
  fi
  if [ -f "$target" ] && { [ "$name" != sv_SE ] || [ -f "$out/stavlista.txt" ]; }; then
    fresh=1
    for f in "${inputs[@]}" $table "$tool" "$0"; do [ "$f" -nt "$target" ] && fresh=0; done
    [ $fresh = 1 ] && continue
  fi
  # Only a list to build starts a process.
  if [ -z "$work" ]; then
    [ -d "$out" ] || mkdir -p "$out"
    work=$(mktemp -d)
  fi
  words=$work/$name.txt
  case $kind in
    dict) iconv -f "$encoding" -t UTF-8 "${inputs[0]}" > "$words" ;;
    unmunch)
      unmunch "${inputs[0]}" "${inputs[1]}" 2>/dev/null |
          iconv -f "$(aff_encoding "${inputs[1]}")" -t UTF-8 > "$words" ;;
    stems)
      tail -n +2 "${inputs[0]}" | sed 's:[/[:space:]].*::' |
          iconv -f "$(aff_encoding "${inputs[1]}")" -t UTF-8 > "$words" ;;
  esac
  "$tool" ${table:+--freq "$table"} "${extra[@]}" "$words" "$target"
done
