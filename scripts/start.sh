#!/usr/bin/env bash
# Builds Vokabo and starts it in the user's program folder. The first run
# fills that folder from data/; later runs never overwrite what is there,
# but add the default lexicon folders it lacks, with their lines in the
# lexicon list, so that existing users get new lexicon pairs too.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
cd "$src"
./scripts/build.sh
[ -x scripts/build-data.sh ] && ./scripts/build-data.sh
[ -x scripts/build-media.sh ] && ./scripts/build-media.sh
[ -x scripts/build-input-data.sh ] && ./scripts/build-input-data.sh
[ -x scripts/build-teck-tables.sh ] && ./scripts/build-teck-tables.sh
[ -x scripts/build-spelling.sh ] && ./scripts/build-spelling.sh

home="${VOKABO_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/vokabo}"
first=0
if [ ! -d "$home" ]; then
  mkdir -p "$home"
  cp -R data/. "$home/"
  # The recordings of spelled speech and the example sound.
  if [ -d build/media ]; then cp -R build/media/. "$home/"; fi
  # The boards and Wubi files built from Debian's data (the lexicons built
  # into build/data/lex are added below).
  if [ -d build/data/Tillb ]; then cp -R build/data/Tillb/. "$home/Tillb/"; fi
  first=1
  echo "Vokabos programmapp: $home"
fi
./scripts/add-lexicons.sh "$home" $first
cd "$home"
exec "$src/build/vokabo" "$@"
