#!/usr/bin/env bash
# Builds the input data that comes from Debian packages into build/data:
# the Wubi candidate files and the Chinese and Hangul two-byte boards (from
# ibus-table-wubi's wubi-jidian86.db, installed or unpacked from its package
# without installing the input method), and the Chinese-English lexicon pair with
# the Wubi files (from unicode-data's Unihan readings). Skipped when the
# stamp is newer than its sources and tools.
# VOKABO_BUILD_DIR=DIR: the build folder (default build), as the package build sets it.
set -euo pipefail
here=${0%/*}; [ "$here" = "$0" ] && here=.
cd "$here/.."
b=${VOKABO_BUILD_DIR:-build}
out=$b/data
stamp=$b/.input-data-stamp
tools=("$b"/tools/vokabo-wubi "$b"/tools/vokabo-unihan "$b"/tools/vokabo-lex)
for t in "${tools[@]}"; do [ -x "$t" ] || { echo "build-input-data: $t saknas (bygg först)" >&2; exit 1; }; done
unihan=/usr/share/unicode/Unihan_Readings.txt.bz2
[ -f "$unihan" ] || { echo "build-input-data: $unihan saknas; kör scripts/deps.sh" >&2; exit 0; }
command -v sqlite3 >/dev/null || { echo "build-input-data: sqlite3 saknas; kör scripts/deps.sh" >&2; exit 0; }

# The installed package's table (a build dependency of the Debian package),
# else the table unpacked from the downloaded package.
debs=$b/debs
db=/usr/share/ibus-table/tables/wubi-jidian86.db
[ -f "$db" ] || db=$debs/usr/share/ibus-table/tables/wubi-jidian86.db
if [ ! -f "$db" ]; then
  mkdir -p "$debs"
  (cd "$debs" && apt-get download ibus-table-wubi >/dev/null) ||
    { echo "build-input-data: ibus-table-wubi kunde inte hämtas; wubi byggs inte" >&2; exit 0; }
  dpkg-deb -x "$debs"/ibus-table-wubi_*.deb "$debs"
fi
if [ -f "$stamp" ]; then
  fresh=1
  for f in "$db" "$unihan" "${tools[@]}" "$0"; do [ "$f" -nt "$stamp" ] && fresh=0; done
  # A rebuild of the FreeDict lexicons replaces build/data/lex whole.
  listed=0
  if [ -f "$out/lex/lexlista.tab" ]; then
    while IFS= read -r line; do
      [[ $line == 'Kinesiska-Engelska"'* ]] && listed=1 && break
    done < "$out/lex/lexlista.tab"
  fi
  [ -d "$out/lex/zhen" ] && [ -d "$out/lex/enzh" ] && [ $listed = 1 ] || fresh=0
  [ $fresh = 1 ] && exit 0
fi

start=$(date +%s%N)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sqlite3 -separator $'\t' "$db" "select tabkeys, phrase, freq, id from phrases" > "$work/wubi.tsv"
"$b"/tools/vokabo-wubi "$work/wubi.tsv" "$work/wubi"

# The Chinese-English pair, a UTF-8 lexicon like the FreeDict ones; the
# Chinese one opens the Chinese two-byte board.
utf_table() {
  printf 'Teckentabell f\303\266r ett lexikon i UTF-8\nKodtext\n'; for i in $(seq 10); do echo -; done; echo UTF
  if [ -n "${1:-}" ]; then printf -- '-\n%s\n' "$1"; fi
}
mkdir -p "$work/zhen" "$work/enzh"
utf_table 2100 > "$work/zhen/teckx.tab"
utf_table > "$work/enzh/teckx.tab"
bzcat "$unihan" | "$b"/tools/vokabo-unihan > "$work/zh.list"
"$b"/tools/vokabo-lex insert --sep1 '|' --sep2 '~' --sep3 '^' "$work/zh.list" "$work/zhen" </dev/null >/dev/null
"$b"/tools/vokabo-lex reverse "$work/zhen" "$work/enzh" </dev/null >/dev/null
rm -f "$work"/zhen/*.bak "$work"/enzh/*.bak
mv "$work/wubi/wubi" "$work/zhen/wubi"
scripts/stamp-lexicons.sh "$work/zhen" "$work/enzh"

mkdir -p "$out/Tillb" "$out/lex"
cp "$work/wubi/musteck2100.tab" "$work/wubi/musteck2200.tab" "$out/Tillb/"
for d in zhen enzh; do rm -rf "${out:?}/lex/$d"; mv "$work/$d" "$out/lex/"; done
list=$out/lex/lexlista.tab
[ -f "$list" ] || cp data/lex/lexlista.tab "$list"
grep -q '^Kinesiska-Engelska"' "$list" ||
  printf 'Kinesiska-Engelska"lex/zhen/aalt.lex"lex/enzh/aalt.lex"\nEngelska-Kinesiska"lex/enzh/aalt.lex"lex/zhen/aalt.lex"\n' >> "$list"
touch "$stamp"
echo "build-input-data: wubi, tvåbytesborden och Kinesiska-Engelska byggda på $(( ($(date +%s%N) - start) / 1000000 )) ms" >&2
