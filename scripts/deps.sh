#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Vokabo need.
# As root it runs apt-get for whatever is missing. As a normal user it runs
# apt-get through sudo (one sudo call, so the password is asked once) and the
# build goes on as the user; without sudo it prints the command to run and fails.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev libgl-dev qt6-translations-l10n
  libgtest-dev googletest libgmock-dev libbenchmark-dev
  fonts-liberation fonts-dejavu-core desktop-file-utils
  # Japanese letters in the result boxes and the Output box (DejaVu has Greek
  # and Cyrillic).
  fonts-ipafont-gothic
  # The default lexicons' converter reads Debian's dictzipped dictionaries.
  zlib1g-dev
  # The default lexicon pairs: Swedish to and from each language.
  dict-freedict-swe-eng dict-freedict-eng-swe
  # The spelling and prediction lists.
  wswedish
  dict-freedict-swe-bul dict-freedict-swe-deu dict-freedict-swe-ell dict-freedict-swe-fin
  dict-freedict-swe-fra dict-freedict-swe-ita dict-freedict-swe-jpn dict-freedict-swe-lat
  dict-freedict-swe-nld dict-freedict-swe-nor dict-freedict-swe-pol dict-freedict-swe-por
  dict-freedict-swe-rus dict-freedict-swe-spa dict-freedict-swe-tur
  dict-freedict-deu-swe dict-freedict-ell-swe dict-freedict-fin-swe dict-freedict-fra-swe
  dict-freedict-ita-swe dict-freedict-nld-swe dict-freedict-pol-swe
  clang libclang-rt-14-dev
  espeak-ng mplayer xdg-utils
  unicode-data sqlite3 fonts-noto-core fonts-wqy-microhei
)
# Optional extras for looking at the window without a desktop.
if [ "${VOKABO_WITH_XVFB:-0}" = 1 ]; then PACKAGES+=(xvfb xauth xdotool x11-apps imagemagick); fi
# Optional extras for bench/text_check.sh, which measures the text check beside hunspell.
if [ "${VOKABO_WITH_BENCH:-0}" = 1 ]; then PACKAGES+=(hunspell hunspell-sv); fi

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

install='apt-get update -qq && apt-get install -y -qq --no-install-recommends "$@"'
line="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  DEBIAN_FRONTEND=noninteractive sh -c "$install" sh "${missing[@]}"
elif command -v sudo >/dev/null 2>&1; then
  echo "Vokabo installerar saknade Debian-paket med sudo: ${missing[*]}" >&2
  if ! sudo env DEBIAN_FRONTEND=noninteractive sh -c "$install" sh "${missing[@]}"; then
    echo "Installationen med sudo misslyckades. Kör som root:" >&2
    echo "  $line" >&2
    exit 1
  fi
else
  echo "Vokabo saknar Debian-paket, och sudo finns inte. Kör som root:" >&2
  echo "  $line" >&2
  exit 1
fi
