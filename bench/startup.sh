#!/usr/bin/env bash
# Measures how long vokabo takes from start to a shown window under Xvfb, and
# its resident memory once idle. Usage: bench/startup.sh [runs] (default 5).
# Needs xvfb and xdotool (VOKABO_WITH_XVFB=1 scripts/deps.sh installs them).
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-5}"
exe="$src/build/vokabo"
[ -x "$exe" ] || { echo "build first: scripts/build.sh" >&2; exit 1; }
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done

work="$(mktemp -d)"
# Xvfb picks a free display itself and writes its number to the pipe.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
cleanup() { kill "$xvfb" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
read -r number < "$work/display"
display=":$number"
mkdir "$work/home"
cp -R "$src/data/." "$work/home/"
[ -d "$src/build/data" ] && cp -Rn "$src/build/data/." "$work/home/"
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

times=() rss=()
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  (cd "$work/home" && VOKABO_HOME="$work/home" exec "$exe" >/dev/null 2>&1) &
  pid=$!
  until xdotool search --onlyvisible --pid "$pid" --name Vokabo >/dev/null 2>&1; do sleep 0.005; done
  end=$(date +%s%N)
  sleep 1 # let it settle into the idle loop
  times+=($(( (end - start) / 1000000 )))
  rss+=($(awk '/VmRSS/ {print int($2 / 1024)}' "/proc/$pid/status"))
  kill "$pid"; wait "$pid" 2>/dev/null || true
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }
echo "start to shown window: ${times[*]} ms (median $(median "${times[@]}") ms; aim < 500)"
echo "resident memory idle:  ${rss[*]} MB (median $(median "${rss[@]}") MB; aim < 80)"
