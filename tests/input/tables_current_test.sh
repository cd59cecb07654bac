#!/usr/bin/env bash
# The one-byte tables in data/Tillb are what the generator writes today.
set -euo pipefail
gen=$1 data=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$gen" "$out"
for f in "$out"/*.tab; do
  cmp "$f" "$data/$(basename "$f")" || { echo "$(basename "$f") skiljer sig; kör $gen data/Tillb" >&2; exit 1; }
done
