#!/usr/bin/env bash
# The first start's fill of a new program folder (fillProgramFolder, through
# build/bench/bench_fill) beside one plain copy of the same files (cp -r of
# the data folders the program fills from, the word frequencies left out as
# the fill leaves them), in the same rounds: median and spread of each.
# Then the first start after a newer build of every default lexicon folder,
# beside one plain copy of those folders.
# Usage: bench/first_start.sh [runs] (default 5).
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-5}"
fill="$src/build/bench/bench_fill"
[ -x "$fill" ] || { echo "build first: scripts/build.sh" >&2; exit 1; }
[ -d "$src/build/data/lex" ] || { echo "build the data first: scripts/start.sh" >&2; exit 1; }
data=("$src/build/data" "$src/build/media" "$src/data")
work="$(mktemp -d "${TMPDIR:-/tmp}/vokabo-fill.XXXXXX")"
trap 'rm -rf "$work"' EXIT
source "$src/bench/text_lib.sh"

ms() { local t=${EPOCHREALTIME/[.,]/}; echo $((t / 1000)); }
a=() b=()
for _ in $(seq "$runs"); do
  rm -rf "$work/fill" "$work/copy"
  s=$(ms); "$fill" "$work/fill" "${data[@]}"; e=$(ms); a+=($((e - s)))
  # The plain copy: the later folders first, so that the first one's files win
  # as in the fill.
  s=$(ms)
  mkdir "$work/copy"
  for ((i = ${#data[@]} - 1; i >= 0; i--)); do
    [ -d "${data[i]}" ] || continue
    for f in "${data[i]}"/*; do cp -r "$f" "$work/copy/"; done
  done
  e=$(ms); b+=($((e - s)))
done
echo "files: $(find "$work/fill" -type f | wc -l) filled, $(find "$work/copy" -type f | wc -l) copied;" \
  "$(du -sm "$work/fill" | cut -f1) MB filled"
report "first start, fill of a new program folder" "fill (first start)" "${a[*]}" "cp -r" "${b[*]}" \
  "aim <= 1.5"

# The first start after a newer build: every default lexicon folder's stamp
# differs (one file of each rebuilt), in a program folder that the fill put
# in place. The start checks each folder against its stamp and replaces it;
# its yardstick is one plain copy of the rebuilt lexicon folders.
cp -a "$src/build/data/." "$work/v1"
cp -a "$src/build/data/." "$work/v2"
for d in "$work/v2/lex"/*/; do
  f=$(find "$d" -maxdepth 1 -type f ! -name '.*' | LC_ALL=C sort | head -n 1)
  printf 'x' >> "$f"
done
"$src/scripts/stamp-lexicons.sh" "$work/v2/lex"/*/
c=() d=()
for _ in $(seq "$runs"); do
  rm -rf "$work/fill" "$work/copy"
  "$fill" "$work/fill" "$work/v1" "${data[@]:1}"
  sleep 0.05 # as at any later start, the copies are some ticks of the clock old
  s=$(ms); "$fill" "$work/fill" "$work/v2" "${data[@]:1}"; e=$(ms); c+=($((e - s)))
  mkdir "$work/copy"
  s=$(ms); cp -r "$work/v2/lex"/*/ "$work/copy/"; e=$(ms); d+=($((e - s)))
done
report "first start after a newer build of every lexicon" "after a newer build" "${c[*]}" \
  "cp -r" "${d[*]}"
