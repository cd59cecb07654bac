#!/usr/bin/env bash
# Builds Vokabo and its default data, and starts it in the user's program
# folder. The program fills that folder at the first start; later starts add
# the default lexicon folders and files it lacks, with their lines in the
# lexicon list, and replace the ones the user never changed by a newer build.
set -euo pipefail
here=${0%/*}; [ "$here" = "$0" ] && here=.
cd "$here/.."
src=$PWD
./scripts/build.sh
[ -x scripts/build-data.sh ] && ./scripts/build-data.sh
[ -x scripts/build-media.sh ] && ./scripts/build-media.sh
[ -x scripts/build-input-data.sh ] && ./scripts/build-input-data.sh
[ -x scripts/build-teck-tables.sh ] && ./scripts/build-teck-tables.sh
[ -x scripts/build-spelling.sh ] && ./scripts/build-spelling.sh

home="${VOKABO_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/vokabo}"
[ -d "$home/Tillb" ] || echo "Vokabos programmapp: $home"
# The program fills its folder itself, and adds and updates the default
# lexicons and files at every start (src/app/program_folder.h).
exec "$src/build/vokabo" "$@"
