#!/usr/bin/env bash
# stamp-lexicons.sh FOLDER...: writes the stamp (.stamp) of each lexicon
# folder: each plain file at the folder's top level with its
# SHA-256, as sha256sum writes them, in the order of the names. The program
# replaces a user's default lexicon folder by a newer build only while the
# folder still matches its stamp (docs/formats/lexicon-stamp.md).
set -euo pipefail
for d in "$@"; do
  [ -d "$d" ] || continue
  (
    cd "$d"
    files=()
    while IFS= read -r -d '' f; do
      f=${f#./}
      [ "$f" = .stamp ] || [ "$f" = .stamp-kept ] || files+=("$f")
    done < <(find . -maxdepth 1 -type f -print0 | LC_ALL=C sort -z)
    if [ ${#files[@]} -gt 0 ]; then sha256sum -- "${files[@]}"; fi > .stamp
  )
done
