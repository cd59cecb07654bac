#!/usr/bin/env bash
# Runs every benchmark that has a yardstick and writes one table of the ratios
# of Vokabo's times to the yardsticks' times, measured in the same run
# (below 1: Vokabo is faster). Usage: bench/run_all.sh [runs] (default 5).
# The table goes to stdout and to build/bench-table.md; the benchmarks' own
# output goes to build/bench-log.txt. Needs a build (./scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
[ -x build/bench/bench_lextools ] || { echo "run_all: bygg först (./scripts/build.sh)" >&2; exit 1; }
table=$(mktemp)
json=$(mktemp -d)
trap 'rm -rf "$table" "$json"' EXIT
log=build/bench-log.txt
: > "$log"
export VOKABO_BENCH_TABLE=$table

# The compiled benchmarks, as JSON, paired by name below.
build/bench/bench_lookup --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true \
  --benchmark_out="$json/lookup.json" >> "$log" 2>&1
build/bench/bench_lextools --benchmark_filter='BM_InsertFast/100000/|BM_ReverseFast/50000/|BM_SortList|BM_TextCheck' \
  --benchmark_out="$json/lextools.json" >> "$log" 2>&1
python3 - "$json" >> "$table" <<'PY'
import json, sys
times = {}
for f in ("lookup", "lextools"):
    for b in json.load(open(f"{sys.argv[1]}/{f}.json"))["benchmarks"]:
        if b.get("aggregate_name", "median") != "median":
            continue
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1e3}[b["time_unit"]]
        times[b["run_name"]] = b["real_time"] * scale
def find(prefix):
    return next(v for k, v in times.items() if k.startswith(prefix))
pairs = [
    ("look-up, last word of a 1 MB letter file", "BM_Lookup/100", "read of the file", "BM_ReadLetterFileOnce"),
    ("insertion of 100,000 lines", "BM_InsertFast/100000/", "sort", "BM_SortList/100000/"),
    ("reversal of 50,000 entries", "BM_ReverseFast/50000/", "sort", "BM_SortList/50000/"),
]
for name, a, label, b in pairs:
    x, y = find(a), find(b)
    ms = lambda v: f"{v:.0f}" if v >= 10 else f"{v:.2f}"
    print(f"{name}\t{x / y:.2f}\t{ms(x)}\t{label}\t{ms(y)}")
PY

# The scripts append their own rows.
for b in text_check spelling translation byte_tools; do
  echo "== $b" >> "$log"
  if [ "$b" = byte_tools ]; then bench/byte_tools.sh 10 "$runs"; else "bench/$b.sh" "$runs"; fi >> "$log" 2>&1 ||
    echo "run_all: $b failed (see $log)" >&2
done

# The start: the first start's fill, and, under Xvfb, the window and start.sh.
echo "== first_start" >> "$log"
bench/first_start.sh "$runs" >> "$log" 2>&1 || echo "run_all: first_start failed (see $log)" >&2
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
  echo "== startup" >> "$log"
  bench/startup.sh "$runs" >> "$log" 2>&1 || echo "run_all: startup failed (see $log)" >&2
  if command -v valgrind >/dev/null; then
    echo "== startup_instructions" >> "$log"
    bench/startup_instructions.sh >> "$log" 2>&1 || echo "run_all: startup_instructions failed (see $log)" >&2
  fi
else
  echo "run_all: no Xvfb or xdotool; the window's start is not measured (VOKABO_WITH_XVFB=1 scripts/deps.sh)" >&2
fi

{
  echo "| Measure | Vokabo / yardstick | Vokabo (ms, median) | Yardstick | Yardstick (ms, median) |"
  echo "|---|---:|---:|---|---:|"
  awk -F'\t' '{ printf "| %s | %s | %s | %s | %s |\n", $1, $2, $3, $4, $5 }' "$table"
} | tee build/bench-table.md
