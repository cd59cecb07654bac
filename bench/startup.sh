#!/usr/bin/env bash
# The start under Xvfb, each figure beside its floor in the same rounds:
# - the CPU (user plus system) vokabo takes until its window is shown and
#   idle, beside build/bench/qt_floor (a plain Qt main window with a menu bar
#   and an editor);
# - the time from ./scripts/start.sh of an up-to-date build to the shown
#   window, beside starting build/vokabo itself;
# - the resident memory of the idle window.
# Usage: bench/startup.sh [runs] (default 5). Needs xvfb and xdotool
# (VOKABO_WITH_XVFB=1 scripts/deps.sh installs them).
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-5}"
exe="$src/build/vokabo"
floor="$src/build/bench/qt_floor"
for f in "$exe" "$floor" "$src/build/bench/bench_fill"; do
  [ -x "$f" ] || { echo "build first: scripts/build.sh ($f)" >&2; exit 1; }
done
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done
source "$src/bench/text_lib.sh"

source "$src/bench/window_lib.sh"
start_window_bench "$src"

now_ms() { local t=${EPOCHREALTIME/[.,]/}; echo $((t / 1000)); }
shown() { # pid: waits until the process shows a window (at most a minute)
  local give_up=$(( $(now_ms) + 60000 ))
  until xdotool search --onlyvisible --pid "$1" >/dev/null 2>&1; do
    kill -0 "$1" 2>/dev/null && [ "$(now_ms)" -lt $give_up ] || { echo "startup: no window" >&2; exit 1; }
    sleep 0.005
  done
}
# cpu_ms COMMAND...: the CPU of one run, from its start until its window is
# shown and a second has passed, as the shell's child times count it.
cpu_ms() {
  rm -f "$work/pid" "$work/times"
  ( "$@" >/dev/null 2>&1 & echo $! > "$work/pid"; wait || true; times > "$work/times" ) &
  local sub=$! pid
  until [ -s "$work/pid" ]; do sleep 0.002; done
  pid=$(<"$work/pid")
  shown "$pid"
  sleep 1
  kill "$pid"; wait "$sub" || true
  # The second line of `times`: the children's user and system time.
  sed -n 2p "$work/times" | awk '{ t = 0; for (i = 1; i <= 2; i++) { split($i, p, /[ms]/); t += p[1] * 60 + p[2] }
    printf "%d\n", t * 1000 + 0.5 }'
}
# shown_ms COMMAND...: the time from the start to the shown window; the
# resident memory goes to $work/rss.
shown_ms() {
  local s e pid
  s=$(now_ms)
  "$@" >/dev/null 2>&1 &
  pid=$!
  shown "$pid"
  e=$(now_ms)
  sleep 1
  awk '/VmRSS/ {print int($2 / 1024)}' "/proc/$pid/status" > "$work/rss"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo $((e - s))
}
row() { # name, ms list, yardstick label, its list, aim, label of the first
  echo "$1"
  report "$1" "$6" "$2" "$3" "$4" "$5"
}

# The first start of each program fills caches (fonts, the folder's stamps).
cpu_ms "$exe" > /dev/null; cpu_ms "$floor" > /dev/null
cpu=() cpu_floor=() script=() bare=() rss=()
for _ in $(seq "$runs"); do
  cpu+=("$(cpu_ms "$exe")")
  cpu_floor+=("$(cpu_ms "$floor")")
  bare+=("$(shown_ms "$exe")")
  rss+=("$(<"$work/rss")")
  script+=("$(shown_ms "$src/scripts/start.sh")")
done
row "window, CPU to an idle window" "${cpu[*]}" "Qt main window" "${cpu_floor[*]}" "aim <= 1.3" vokabo
row "start.sh of an up-to-date build, to a shown window" "${script[*]}" "build/vokabo" "${bare[*]}" \
  "aim: within 100 ms" start.sh
m1=$(stats "${script[@]}" | cut -d' ' -f1) m2=$(stats "${bare[@]}" | cut -d' ' -f1)
echo "  start.sh's own time:      $((m1 - m2)) ms (median against median)"
echo "resident memory idle:  ${rss[*]} MB (median $(stats "${rss[@]}" | cut -d' ' -f1) MB; aim < 80)"
