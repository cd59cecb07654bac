#!/usr/bin/env bash
# write-silence.sh FILE MILLISECONDS: writes a WAV of silence of that length,
# 16-bit mono samples at 22050 Hz (espeak-ng's own format). The pauses of
# spelled speech are made so, since espeak-ng drops a text that is only a break.
set -euo pipefail
file=$1 ms=$2
bytes=$(( 22050 * ms / 1000 * 2 ))
le() { # value, number of bytes: little-endian
  local v=$1 i
  for ((i = 0; i < $2; i++)); do printf "\\$(printf %03o $(( (v >> 8 * i) & 255 )))"; done
}
{
  printf RIFF; le $((36 + bytes)) 4; printf 'WAVEfmt '
  le 16 4; le 1 2; le 1 2; le 22050 4; le 44100 4; le 2 2; le 16 2 # PCM, mono, 16 bits
  printf data; le "$bytes" 4
  head -c "$bytes" /dev/zero
} > "$file"
