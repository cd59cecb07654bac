#!/usr/bin/env bash
# Round trips of the byte tools beside xxd, dd and cmp on binary files of
# awkward sizes, the empty file included.
set -euo pipefail
tool="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

# The digits of a hex text, entry by entry, as xxd -p writes them.
digits() { cut -c1-96 "$1" | sed -E 's/(..)./\1/g; s/ +$//' | tr -d '\n ' | tr 'A-F' 'a-f'; }

for size in 0 1 15 16 17 31 32 33 2047 2048 2049 5000 65537; do
  head -c "$size" /dev/urandom > "f$size.bin"
  "$tool" tohex "f$size.bin" > "f$size.hex"
  [ "$(digits "f$size.hex")" = "$(xxd -p "f$size.bin" | tr -d '\n')" ] || fail "digits of $size bytes"
  awk 'length($0) != 97 || substr($0, 97) != "." { bad = 1 } END { exit bad }' "f$size.hex" \
    || fail "line shape of $size bytes"
  "$tool" tobytes "f$size.hex" "back$size.bin"
  cmp "f$size.bin" "back$size.bin" || fail "round trip of $size bytes"
  for opt in --ascii --lower; do
    "$tool" tohex "$opt" "f$size.bin" > "o$size.hex"
    "$tool" tobytes "o$size.hex" "oback$size.bin"
    cmp "f$size.bin" "oback$size.bin" || fail "round trip $opt of $size bytes"
  done
done

# Block 2 of 5000 bytes is bytes 2048 to 4095; the last block is short.
"$tool" block f5000.bin 2 > b2.hex
[ "$(digits b2.hex)" = "$(xxd -p -s 2048 -l 2048 f5000.bin | tr -d '\n')" ] || fail "block 2"
"$tool" block f5000.bin 3 > b3.hex
[ "$(digits b3.hex)" = "$(xxd -p -s 4096 f5000.bin | tr -d '\n')" ] || fail "last block"
! "$tool" block f5000.bin 4 2>/dev/null || fail "block past the end"

# Pasting block 2 of one file into another equals dd's splice.
"$tool" paste f65537.bin 2 b2.hex pasted.bin
{ head -c 2048 f65537.bin; dd if=f5000.bin bs=2048 skip=1 count=1 status=none
  tail -c +4097 f65537.bin; } > expect.bin
cmp pasted.bin expect.bin || fail "paste block 2"
! "$tool" paste pasted.bin 2 b2.hex pasted.bin 2>/dev/null || fail "paste onto its source"
cmp pasted.bin expect.bin || fail "refused paste changed the source"

# FilMix: bytes 100..199 of A from B's second byte on.
"$tool" mix f5000.bin 100 200 f2049.bin 1 mixed.bin
{ head -c 100 f5000.bin; tail -c +2 f2049.bin | head -c 100; tail -c +201 f5000.bin; } > expect.bin
cmp mixed.bin expect.bin || fail "mix"
! "$tool" mix f17.bin 100 200 f2049.bin 1 short.bin 2>/dev/null || fail "mix past the end of A"
[ ! -e short.bin ] || fail "refused mix left a file"

# Outputs the user protected stay as they are; a link is written through.
head -c 10 f5000.bin > ro.bin; chmod 444 ro.bin; cp ro.bin ro.orig
! "$tool" paste f5000.bin 1 b2.hex ro.bin 2>err.txt || fail "paste replaced a read-only file"
grep -q "skrivskyddad" err.txt || fail "paste gave no reason for the read-only file"
! "$tool" mix f5000.bin 100 200 f2049.bin 1 ro.bin 2>/dev/null || fail "mix replaced a read-only file"
cmp ro.bin ro.orig && [ "$(stat -c %a ro.bin)" = 444 ] || fail "read-only file changed"
cp f17.bin linked.bin; chmod 640 linked.bin; ln -s linked.bin link.bin
"$tool" mix f5000.bin 100 200 f2049.bin 1 link.bin
[ -L link.bin ] && cmp link.bin mixed.bin && [ "$(stat -c %a linked.bin)" = 640 ] || fail "mix through a link"
"$tool" paste f65537.bin 2 b2.hex link.bin
[ -L link.bin ] && cmp link.bin pasted.bin || fail "paste through a link"
echo ok
