#!/usr/bin/env bash
# ByToHex, HexToBy and the hacker picture of a 10 MB file beside xxd on the
# same file, each pair in the same rounds: median and spread of the runs.
# Usage: bench/byte_tools.sh [MB] [runs] (defaults 10 and 5).
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
tool="$src/build/tools/vokabo-bytes"
[ -x "$tool" ] || { echo "build first: scripts/build.sh" >&2; exit 1; }
mb="${1:-10}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
head -c "$((mb << 20))" /dev/urandom > "$work/f.bin"
runs="${2:-5}"
source "$src/bench/text_lib.sh"
tohex() { "$tool" tohex "$work/f.bin" > "$work/f.hex"; }
xxdhex() { xxd "$work/f.bin" > "$work/f.xxd"; }
tobytes() { "$tool" tobytes "$work/f.hex" "$work/back.bin"; }
xxdback() { xxd -r "$work/f.xxd" > "$work/back2.bin"; }
hack() { "$tool" hack "$work/f.bin" 0 6400; }
xxdhack() { xxd -l 102400 "$work/f.bin"; }
echo "${mb} MB of random bytes"
echo "ByToHex (file to hex text)"
compare "$runs" "ByToHex, ${mb} MB" "vokabo-bytes tohex" tohex "xxd" xxdhex
echo "HexToBy (hex text to file)"
compare "$runs" "HexToBy, ${mb} MB" "vokabo-bytes tobytes" tobytes "xxd -r" xxdback
echo "Hackerbild of the first 100 KB"
compare "$runs" "Hackerbild, 100 KB" "vokabo-bytes hack" hack "xxd -l 102400" xxdhack
cmp "$work/f.bin" "$work/back.bin"
