#!/usr/bin/env bash
# Records the sounds of spelled speech with espeak-ng's Swedish voice into
# build/media/Tillb/spsp: one .wav per letter, digit and named sound, and a
# few syllables and words (a longer recording wins over its letters), and
# the example sound of the default lexicons. Skipped when already made.
# VOKABO_BUILD_DIR=DIR: the build folder (default build), as the package build sets it.
set -euo pipefail
here=${0%/*}; [ "$here" = "$0" ] && here=.
cd "$here/.."
b=${VOKABO_BUILD_DIR:-build}
out=$b/media
stamp=$b/.media-stamp
if ! command -v espeak-ng >/dev/null; then
  echo "build-media: espeak-ng saknas; inga inspelningar görs" >&2
  exit 0
fi
[ -f "$stamp" ] && [ "$stamp" -nt "$0" ] && exit 0

start=$(date +%s%N)
spsp="$out/Tillb/spsp"
rm -rf "$out"
mkdir -p "$spsp" "$out/lex/ensv/ljud"
say() { # file, text (SSML)
  espeak-ng -v sv -s 150 -m -w "$1" "<speak>$2</speak>"
}
for c in a b c d e f g h i j k l m n o p q r s t u v w x y z å ä ö \
         A B C D E F G H I J K L M N O P Q R S T U V W X Y Z Å Ä Ö 0 1 2 3 4 5 6 7 8 9; do
  say "$spsp/$c.wav" "<say-as interpret-as=\"characters\">$c</say-as>"
done
say "$spsp/dot.wav" "punkt"
say "$spsp/frg.wav" "frågetecken"
say "$spsp/utrp.wav" "utropstecken"
say "$spsp/tgon.wav" "citat"
say "$spsp/tgoff.wav" "slut citat"
say "$spsp/nyrad.wav" "ny rad"
# The pauses are silence of their own length (espeak-ng drops a lone break).
scripts/write-silence.sh "$spsp/paus1.wav" 250
scripts/write-silence.sh "$spsp/paus3.wav" 700
# Syllables and whole words.
for w in sk sj tj ska och jag det hus är en ett; do say "$spsp/$w.wav" "$w"; done
# The example sound of a looked-up word (the sound folder of Lexicon 2).
say "$out/lex/ensv/ljud/hus.wav" "hus"
touch "$stamp"
echo "build-media: $(ls "$spsp" | wc -l) inspelningar på $(( ($(date +%s%N) - start) / 1000000 )) ms" >&2
