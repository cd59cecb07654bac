#!/usr/bin/env bash
# The instructions vokabo and build/bench/qt_floor run from their start until
# their window is shown and idle, counted by callgrind under Xvfb. Unlike the
# CPU times of bench/startup.sh, the counts hardly change from run to run on a
# loaded machine, so a change to the start shows in them at once.
# Usage: bench/startup_instructions.sh. Needs valgrind, xvfb and xdotool
# (VOKABO_WITH_BENCH=1 VOKABO_WITH_XVFB=1 scripts/deps.sh installs them).
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
exe="$src/build/vokabo"
floor="$src/build/bench/qt_floor"
for f in "$exe" "$floor" "$src/build/bench/bench_fill"; do
  [ -x "$f" ] || { echo "build first: scripts/build.sh ($f)" >&2; exit 1; }
done
for tool in valgrind Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done

source "$src/bench/window_lib.sh"
start_window_bench "$src"

# count COMMAND: the instructions of one run until its window is shown and
# idle (shown, then three quiet seconds under valgrind).
count() {
  valgrind --tool=callgrind --callgrind-out-file="$work/out" "$@" >/dev/null 2>"$work/log" &
  local pid=$! i
  for i in $(seq 1200); do
    xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1 && break
    kill -0 "$pid" 2>/dev/null || { echo "no window: $*" >&2; cat "$work/log" >&2; exit 1; }
    sleep 0.1
  done
  sleep 3
  kill "$pid"; wait "$pid" 2>/dev/null || true
  # Its own count: a child forked before an exec (the session bus's
  # launcher) reports one of its own.
  awk -v me="==$pid==" '$1 == me && /Collected/ { print $NF }' "$work/log"
}
# The first start fills the folder's records and the font cache.
count "$exe" >/dev/null
a=$(count "$exe") b=$(count "$floor")
echo "window, instructions to an idle window"
awk -v a="$a" -v b="$b" 'BEGIN {
  printf "  %-24s %.1f M\n  %-24s %.1f M\n  %-24s %.2f\n", "vokabo:", a / 1e6, "Qt main window:", b / 1e6,
    "ratio:", a / b }'
