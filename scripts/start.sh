#!/usr/bin/env bash
# Builds Vokabo and starts it in the user's program folder. The first run
# fills that folder from data/; later runs never overwrite what is there.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
cd "$src"
./scripts/build.sh
[ -x scripts/build-data.sh ] && ./scripts/build-data.sh
[ -x scripts/build-media.sh ] && ./scripts/build-media.sh
[ -x scripts/build-input-data.sh ] && ./scripts/build-input-data.sh

home="${VOKABO_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/vokabo}"
if [ ! -d "$home" ]; then
  mkdir -p "$home"
  cp -R data/. "$home/"
  # The default lexicons built from FreeDict (with the handwritten entries
  # merged in) replace the handwritten ones.
  if [ -d build/data ]; then cp -R build/data/. "$home/"; fi
  # The recordings of spelled speech and the example sound.
  if [ -d build/media ]; then cp -R build/media/. "$home/"; fi
  echo "Vokabos programmapp: $home"
fi
cd "$home"
exec "$src/build/vokabo" "$@"
