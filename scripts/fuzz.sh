#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ with clang in build-fuzz/ and runs
# each for the given time, at most JOBS at once:
#   scripts/fuzz.sh [SECONDS [JOBS [FUZZER...]]]     (defaults: 60 s, 1 job, all)
# New inputs go to build-fuzz/corpus/NAME; the seeds in fuzz/corpus/NAME are
# read, never written. A finding is kept as build-fuzz/artifacts/NAME-*, and
# the script then exits 1.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${2:-1}
shift $(( $# > 2 ? 2 : $# ))
all=(letter_scan list_merge reversal settings textcode freedict char_tables wubi spelling_lists
     web_links hex_text word_lists colour_codes line_split html_decode)
names=("${@:-${all[@]}}")
[ ${#names[@]} -gt 0 ] || names=("${all[@]}")

./scripts/deps.sh
if [ ! -f build-fuzz/build.ninja ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVOKABO_FUZZ=ON -DVOKABO_BUILD_TESTS=OFF -DVOKABO_BUILD_BENCH=OFF >/dev/null
fi
targets=()
for n in "${names[@]}"; do targets+=("fuzz_$n"); done
cmake --build build-fuzz --target "${targets[@]}" -- -j2 | grep -v '^\[' || true

mkdir -p build-fuzz/artifacts build-fuzz/logs
# Letter files and lists go to a memory file system where there is one.
scratch=${TMPDIR:-/tmp}
[ -d /dev/shm ] && [ -w /dev/shm ] && scratch=/dev/shm
run() {
  local n=$1
  mkdir -p "build-fuzz/corpus/$n"
  TMPDIR=$scratch ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "build-fuzz/fuzz/fuzz_$n" -max_total_time="$seconds" -max_len=4096 -timeout=20 \
    -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/artifacts/$n-" \
    "build-fuzz/corpus/$n" "fuzz/corpus/$n" > "build-fuzz/logs/$n.log" 2>&1
}
pids=()
for n in "${names[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
  run "$n" & pids+=($!)
done
status=0
for i in "${!names[@]}"; do
  n=${names[$i]}
  if wait "${pids[$i]}"; then result=clean; else result="FINDING (see build-fuzz/logs/$n.log)"; status=1; fi
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/logs/$n.log" | grep -o '[0-9]*$' || echo "?")
  printf '%-12s %10s executions  %s\n' "$n" "$execs" "$result"
done
exit $status
