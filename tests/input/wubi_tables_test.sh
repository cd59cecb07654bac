#!/usr/bin/env bash
# vokabo-wubi: candidates sorted by frequency and then row, each with its
# frequency after a tab, at most 10 per code, codes sorted byte-wise in one file per letter; the Chinese board puts
# the most frequent single characters first, as form-C dot entries with a comment.
set -euo pipefail
tool=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
{
  printf 'aa\t工工\t5\t4\n'
  printf 'a\t工\t9\t1\n'
  printf 'aa\t式\t7\t3\n'
  printf 'aa\t戒\t5\t2\n'
  printf 'b\t了\t20\t5\n'
  printf 'A1\tx\t1\t6\n'
  for i in $(seq 11); do printf 'c\t字%s\t1\t%s\n' "$i" $((10 + i)); done
} > "$dir/t.tsv"
"$tool" "$dir/t.tsv" "$dir/out"
expect() { # file, expected text
  if ! diff <(printf '%b' "$2") "$1" >/dev/null; then
    echo "fel i $1:" >&2; diff <(printf '%b' "$2") "$1" >&2; exit 1
  fi
}
expect "$dir/out/wubi/aalt.wub" '.a\n工\t9\n.aa\n式\t7\n戒\t5\n工工\t5\n'
expect "$dir/out/wubi/balt.wub" '.b\n了\t20\n'
[ "$(grep -c . "$dir/out/wubi/calt.wub")" = 11 ] || { echo "c: fler än 10 kandidater" >&2; exit 1; }
[ ! -e "$dir/out/wubi/Aalt.wub" ] || { echo "koden A1 borde ha hoppats över" >&2; exit 1; }
grep -q '^\.192001 了  b$' "$dir/out/musteck2100.tab" || { echo "tvåbytesbordet börjar inte med 了" >&2; exit 1; }
grep -q '^\.192002 工  a$' "$dir/out/musteck2100.tab" || { echo "工 saknas på plats 2" >&2; exit 1; }
grep -q '^,192 zh了 了工式戒' "$dir/out/musteck2100.tab" || { echo "gruppraden saknas" >&2; exit 1; }
grep -q '^\.192001 가  ga$' "$dir/out/musteck2200.tab" || { echo "hangul börjar inte med 가" >&2; exit 1; }
# Every syllable: the 65th group on the second page, 힣 last, and no group on a digit's code.
grep -q '^,064 ko므 ' "$dir/out/musteck2200.tab" || { echo "grupp 64 ska börja med 므" >&2; exit 1; }
grep -q '^\.177021 힣  hit$' "$dir/out/musteck2200.tab" || { echo "힣 saknas sist" >&2; exit 1; }
[ "$(grep -c '^\.' "$dir/out/musteck2200.tab")" = 11172 ] || { echo "inte alla 11172 stavelser" >&2; exit 1; }
! grep -q '^,0[45][0-9] ' "$dir/out/musteck2200.tab" || { echo "en grupp på en siffras kod" >&2; exit 1; }
