#!/usr/bin/env bash
# The pause recordings: a WAV header that players read, and silence of the
# length asked for.
set -euo pipefail
script=$1
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
fail() { echo "FEL: $*" >&2; exit 1; }
u32() { od -An -tu4 -j "$2" -N4 "$1" | tr -d ' '; }
u16() { od -An -tu2 -j "$2" -N2 "$1" | tr -d ' '; }
for ms in 250 700 1; do
  f=$t/p$ms.wav
  bash "$script" "$f" "$ms"
  [ "$(head -c 4 "$f")" = RIFF ] && [ "$(dd if="$f" bs=1 skip=8 count=8 2>/dev/null)" = "WAVEfmt " ] ||
    fail "$ms ms: inget WAV-huvud"
  [ "$(u16 "$f" 20)/$(u16 "$f" 22)/$(u32 "$f" 24)/$(u16 "$f" 34)" = 1/1/22050/16 ] || fail "$ms ms: formatet"
  size=$(stat -c %s "$f")
  [ "$(u32 "$f" 4)" = $((size - 8)) ] || fail "$ms ms: RIFF-längden"
  data=$(u32 "$f" 40)
  [ "$data" = $((size - 44)) ] || fail "$ms ms: datalängden"
  [ $((data / 2 * 1000 / 22050)) -ge $((ms - 1)) ] && [ $((data / 2 * 1000 / 22050)) -le "$ms" ] ||
    fail "$ms ms: längden är $((data / 2 * 1000 / 22050)) ms"
  [ -z "$(tail -c +45 "$f" | tr -d '\0')" ] || fail "$ms ms: inte tyst"
done
echo "silence: ok"
