#!/usr/bin/env bash
# vokabo-lex spell and translate: what they print, and the exit status.
set -u
bin="$1"; fixtures="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
printf ' hus huset \n bröd och \n' > "$work/stavlista.txt"
printf 'Hus husx och\nbröd\nhu brödx, HUS. brödx' > "$work/text.txt"
out="$("$bin" spell "$work/stavlista.txt" "$work/text.txt")"; status=$?
if [ "$status" != 0 ] || [ "$out" != $'husx\nhu\nbrödx\nbrödx' ]; then
  echo "spell: status $status, output:"; echo "$out"; fail=1
fi
"$bin" spell "$work/saknas.txt" "$work/text.txt" 2> "$work/err" > /dev/null; status=$?
if [ "$status" != 1 ] || ! grep -q 'saknas.txt' "$work/err"; then
  echo "spell with a missing list: status $status"; cat "$work/err"; fail=1
fi
printf 'Hello house.\nhorse, zzz\n' > "$work/en.txt"
out="$("$bin" translate "$fixtures/lexutf/ensv" "$work/en.txt" 2> "$work/err")"; status=$?
if [ "$status" != 0 ] || [ "$out" != $'Hej hus.\nhäst, zzz' ] || ! grep -q 'Okända ord: 1' "$work/err"; then
  echo "translate: status $status, output:"; echo "$out"; cat "$work/err"; fail=1
fi
# In a language: the list or the dictionary; each misspelled word once, as written.
printf 'Das Haus und die Häuser. Hauss, Hauss und Vokabo!\n' > "$work/de.txt"
printf ' Vokabo \n' > "$work/egen.txt"
out="$("$bin" spell --lang de_DE --list "$work/egen.txt" "$work/de.txt")"; status=$?
if [ "$status" != 0 ] || [ "$out" != 'Hauss' ]; then
  echo "spell --lang de_DE: status $status, output:"; echo "$out"; fail=1
fi
printf 'Köksbordet och webbläsaren markeras, men stavfle inte.\n' > "$work/sv.txt"
out="$("$bin" spell --lang sv_SE "$work/sv.txt")"; status=$?
if [ "$status" != 0 ] || [ "$out" != 'stavfle' ]; then
  echo "spell --lang sv_SE: status $status, output:"; echo "$out"; fail=1
fi
"$bin" spell --lang la "$work/sv.txt" 2> "$work/err" > /dev/null; status=$?
if [ "$status" != 1 ] || ! grep -q 'ingen ordbok f.r "la"' "$work/err"; then
  echo "spell --lang la: status $status"; cat "$work/err"; fail=1
fi
# Base forms in the translation: sprak.txt names the headwords' language.
cp -R "$fixtures/lexutf/sven" "$work/sven"
printf 'sv_SE\nen_US\n' > "$work/sven/sprak.txt"
printf 'Hundarna och husen.\n' > "$work/sv2.txt"
out="$("$bin" translate "$work/sven" "$work/sv2.txt" 2> "$work/err")"; status=$?
if [ "$status" != 0 ] || [ "$out" != 'Dog och house.' ]; then
  echo "translate with base forms: status $status, output:"; echo "$out"; cat "$work/err"; fail=1
fi
exit $fail
