#!/usr/bin/env bash
# ByToHex, HexToBy and the hacker picture of a 10 MB file beside xxd on the
# same file (best of 3 runs each). Usage: bench/byte_tools.sh [MB] (default 10).
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
tool="$src/build/tools/vokabo-bytes"
[ -x "$tool" ] || { echo "build first: scripts/build.sh" >&2; exit 1; }
mb="${1:-10}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
head -c "$((mb << 20))" /dev/urandom > "$work/f.bin"
best() { # best wall time in ms of three runs of the command
  local b=999999
  for _ in 1 2 3; do
    local s=$(date +%s%N); "$@" >/dev/null; local e=$(date +%s%N)
    local t=$(( (e - s) / 1000000 )); [ "$t" -lt "$b" ] && b=$t
  done
  echo "$b"
}
tohex() { "$tool" tohex "$work/f.bin" > "$work/f.hex"; }
xxdhex() { xxd "$work/f.bin" > "$work/f.xxd"; }
tobytes() { "$tool" tobytes "$work/f.hex" "$work/back.bin"; }
xxdback() { xxd -r "$work/f.xxd" > "$work/back2.bin"; }
hack() { "$tool" hack "$work/f.bin" 0 6400; }
xxdhack() { xxd -l 102400 "$work/f.bin"; }
printf '%-34s %8s %8s\n' "${mb} MB" vokabo xxd
printf '%-34s %6s ms %5s ms\n' "ByToHex (file to hex text)" "$(best tohex)" "$(best xxdhex)"
printf '%-34s %6s ms %5s ms\n' "HexToBy (hex text to file)" "$(best tobytes)" "$(best xxdback)"
printf '%-34s %6s ms %5s ms\n' "Hackerbild of the first 100 KB" "$(best hack)" "$(best xxdhack)"
cmp "$work/f.bin" "$work/back.bin"
