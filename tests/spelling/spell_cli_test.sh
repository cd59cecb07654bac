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
if [ "$status" != 0 ] || [ "$out" != $'hej hus\nhäst zzz' ] || ! grep -q 'Okända ord: 1' "$work/err"; then
  echo "translate: status $status, output:"; echo "$out"; cat "$work/err"; fail=1
fi
exit $fail
