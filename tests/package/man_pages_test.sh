#!/usr/bin/env bash
# man_pages_test.sh SOURCE VOKABO-LEX VOKABO-BYTES: each command that a
# tool's --help names has its entry in the tool's manual page, and each
# manual page reads without a warning from man.
set -euo pipefail
src=$1
fail=0
entries() { # the commands a manual page describes: its .BI "NAME ..." lines
  sed 's/\\-/-/g' "$1" | sed -n 's/^\.BI "\([a-z-]*\).*/\1/p'
}
commands() { # the commands of a tool's --help: indented lines, first word
  "$1" --help | sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p'
}
for t in "$2:vokabo-lex" "$3:vokabo-bytes"; do
  tool=${t%%:*} page=$src/man/${t##*:}.1
  have=$(entries "$page" | sort -u)
  for c in $(commands "$tool" | sort -u); do
    [ "$c" = vokabo-lex ] && continue
    grep -qx -- "$c" <<< "$have" || { echo "${page#"$src"/}: kommandot $c saknas"; fail=1; }
  done
done
if command -v man >/dev/null 2>&1; then
  for m in "$src"/man/*.1; do
    out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$m" 2>&1 >/dev/null)
    [ -z "$out" ] || { echo "${m#"$src"/}: $out"; fail=1; }
  done
fi
exit $fail
