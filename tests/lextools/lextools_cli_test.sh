#!/usr/bin/env bash
# The lexicon tools on the command line: output, messages and exit status.
set -u
bin="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail=0
expect() { # what, wanted, got
    if [ "$2" != "$3" ]; then echo "$1: wanted [$2], got [$3]"; fail=1; fi
}
printf 'hus / house / home \\ building\nhund / dog\n' > "$dir/list.txt"

"$bin" insert "$dir/list.txt" "$dir/sv" 2> "$dir/err"
expect "insert status" 0 $?
expect "insert entry" $'.hund\ndog\n.hus\nhouse\nhome' "$(sed -n 3,7p "$dir/sv/halt.lex")"

"$bin" insert --sep1 ' // ' "$dir/list.txt" "$dir/sv" 2> "$dir/err"
expect "separator status" 2 $?
expect "separator message" \
  "Vid insortering får textskiljande tecken bara vara ett tecken plus mellanslag." "$(cat "$dir/err")"

"$bin" insert "$dir/missing.txt" "$dir/sv" 2> "$dir/err"
expect "missing list status" 2 $?
expect "missing list message" "Källfilen finns inte" "$(cat "$dir/err")"

out=$("$bin" reverse "$dir/sv" "$dir/en" 2> "$dir/err")
expect "reverse status" 0 $?
expect "reverse output" ".hus      /house/home" "$(grep '^\.hus ' <<< "$out")"
expect "reverse message" "Nytt uppslagsord .home" "$(cat "$dir/err")"
expect "reversed entry" $'.dog\nhund' "$(grep -A1 '^\.dog$' "$dir/en/dalt.lex")"

expect "to-list" ".hus / house / home \\ building" \
  "$("$bin" to-list --comments "$dir/sv" | grep '^\.hus ')"
expect "list-reverse" $'house / hus\nhome / hus\ndog / hund' "$("$bin" list-reverse "$dir/list.txt")"
# The words only: hus and hund; the letter entries and end markers are the files' own.
expect "count" "Summa  Uppslagsord     2   Utord    3" "$("$bin" count "$dir/sv" | tail -1)"

printf 'en hund och en katt\n' > "$dir/text.txt"
expect "check" $'och\nkatt' "$("$bin" check --once "$dir/sv" "$dir/text.txt")"
printf 'hus\nbil\n' > "$dir/a.txt"; printf 'house\n' > "$dir/b.txt"
expect "merge" "hus   -house" "$("$bin" merge --width 4 --sep ' -' "$dir/a.txt" "$dir/b.txt")"

"$bin" insert --help > /dev/null
expect "help status" 0 $?
"$bin" insert "$dir/list.txt" 2> /dev/null
expect "usage status" 2 $?
# Numbers are bounded, "--" ends the options, names in messages are UTF-8.
"$bin" merge --width 9223372036854775807 "$dir/a.txt" "$dir/b.txt" > /dev/null 2> "$dir/err"
expect "huge width status" 2 $?
expect "huge width message" "vokabo-lex: --width ska vara ett heltal från 0 till 1000" "$(cat "$dir/err")"
cp "$dir/list.txt" "$dir/-list.txt"
(cd "$dir" && "$bin" insert -- -list.txt sv2 2> "$dir/err")
expect "dash name status" 0 $?
expect "dash name entry" ".hund" "$(grep -m1 '^\.hund$' "$dir/sv2/halt.lex")"
"$bin" check "$dir/sv" "$dir/$(printf 'f\xfcr.txt')" > /dev/null 2> "$dir/err"
expect "one-byte name message" "vokabo-lex: $dir/für.txt finns inte" "$(head -1 "$dir/err")"

# Two runs on one lexicon at once: the second stops at once and names the
# lexicon; nothing is lost, and the lexicon is free again afterwards.
awk 'BEGIN { for (i = 0; i < 50000; i++) printf "a%06d / t%d\n", i, i }' > "$dir/big1.txt"
awk 'BEGIN { for (i = 0; i < 50000; i++) printf "b%06d / u%d\n", i, i }' > "$dir/big2.txt"
mkdir "$dir/both"
"$bin" insert "$dir/big1.txt" "$dir/both" 2> "$dir/err1" & first=$!
for _ in $(seq 100); do [ -f "$dir/both/aalt.lex" ] && break; sleep 0.05; done
"$bin" insert "$dir/big2.txt" "$dir/both" 2> "$dir/err2"; second=$?
wait $first; expect "first run status" 0 $?
if [ $second -ne 0 ]; then
  expect "busy message" "Lexikonet $dir/both används av en annan körning. Försök igen när den är klar." \
    "$(cat "$dir/err2")"
  "$bin" insert "$dir/big2.txt" "$dir/both" 2> "$dir/err2"
  expect "second run again" 0 $?
fi
expect "entries after both runs" 100000 "$(cat "$dir"/both/aalt.lex "$dir"/both/balt.lex | grep -c '^\.[ab][0-9]')"

exit $fail
