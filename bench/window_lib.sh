# Shared by the benchmarks that start a window under Xvfb; sourced, not run.

# start_window_bench SRC: a fresh folder in $work, an Xvfb on a display it
# picks itself ($DISPLAY), removed again at exit, and a filled program folder
# with nothing to add ($VOKABO_HOME), as at every later start. Ends in $work.
start_window_bench() {
  local src="$1" number
  work="$(mktemp -d)"
  mkfifo "$work/display"
  # -noreset: a server resets itself when its last client leaves, and a
  # program started while it does so cannot reach its display (Qt aborts).
  Xvfb -displayfd 3 -noreset -screen 0 1280x900x24 3>"$work/display" >/dev/null 2>&1 &
  xvfb=$!
  trap '{ kill "$xvfb" && wait "$xvfb"; } 2>/dev/null || true; rm -rf "$work"' EXIT
  read -r number < "$work/display"
  export DISPLAY=":$number"
  local answered=0
  for _ in $(seq 50); do
    xdotool getmouselocation >/dev/null 2>&1 && { answered=1; break; }
    sleep 0.1
  done
  [ "$answered" = 1 ] || { echo "Xvfb on $DISPLAY does not answer" >&2; exit 1; }
  export VOKABO_HOME="$work/home"
  "$src/build/bench/bench_fill" "$VOKABO_HOME" "$src/build/data" "$src/build/media" "$src/data"
  cd "$work"
}
