#!/usr/bin/env bash
# versions_test.sh SOURCE: the program has one version, in CMake's project,
# the Debian changelog, the AppStream file's newest release and the manual
# pages' headers.
set -euo pipefail
src=$1
fail=0
cmake=$(sed -n 's/^project(Vokabo VERSION \([^ ]*\).*/\1/p' "$src/CMakeLists.txt")
[ -n "$cmake" ] || { echo "CMakeLists.txt names no version"; exit 1; }
check() { [ "$2" = "$cmake" ] || { echo "$1: \"$2\", CMakeLists.txt: $cmake"; fail=1; }; }
check debian/changelog "$(sed -n '1s/^vokabo (\([^)]*\)).*/\1/p' "$src/debian/changelog")"
meta=$src/desktop/org.example.vokabo.metainfo.xml
check "${meta#"$src"/}" "$(grep -o '<release version="[^"]*"' "$meta" | head -1 | cut -d'"' -f2)"
for m in "$src"/man/*.1; do
  check "${m#"$src"/}" "$(sed -n 's/^\.TH [^ ]* 1 [^ ]* "Vokabo \([^"]*\)".*/\1/p' "$m")"
done
exit $fail
