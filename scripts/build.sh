#!/usr/bin/env bash
# Installs missing packages, then configures and builds Vokabo in build/.
set -euo pipefail
here=${0%/*}; [ "$here" = "$0" ] && here=.
cd "$here/.."
./scripts/deps.sh
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
# Ninja itself: an up-to-date build costs one pass over the files' times.
ninja -C build --quiet
