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
  # The icon's pictures are drawn from its SVG at build time.
  librsvg2-bin
  # Japanese letters in the result boxes and the Output box (DejaVu has Greek
  # and Cyrillic).
  fonts-ipafont-gothic
  # The default lexicons' converter reads Debian's dictzipped dictionaries.
  zlib1g-dev
  # The default lexicon pairs: Swedish to and from each language.
  dict-freedict-swe-eng dict-freedict-eng-swe
  # The spelling and prediction lists: Swedish, and the prediction lists of the
  # other spelling languages (Russian, Greek and Turkish come from Hunspell).
  wswedish wamerican wngerman wfrench wspanish witalian wpolish wportuguese wdutch
  wnorwegian wbulgarian
  # Swedish prose (a book) whose words rank the Swedish prediction list.
  cfi-sv
  dict-freedict-swe-bul dict-freedict-swe-deu dict-freedict-swe-ell dict-freedict-swe-fin
  dict-freedict-swe-fra dict-freedict-swe-ita dict-freedict-swe-jpn dict-freedict-swe-lat
  dict-freedict-swe-nld dict-freedict-swe-nor dict-freedict-swe-pol dict-freedict-swe-por
  dict-freedict-swe-rus dict-freedict-swe-spa dict-freedict-swe-tur
  dict-freedict-deu-swe dict-freedict-ell-swe dict-freedict-fin-swe dict-freedict-fra-swe
  dict-freedict-ita-swe dict-freedict-nld-swe dict-freedict-pol-swe
  # The word frequencies that put the plain word first: every FreeDict dictionary
  # between two languages of the default lexicons, and the fortune cookies.
  dict-freedict-deu-bul dict-freedict-deu-ell dict-freedict-deu-eng dict-freedict-deu-fin
  dict-freedict-deu-fra dict-freedict-deu-ita dict-freedict-deu-nld dict-freedict-deu-pol
  dict-freedict-deu-por dict-freedict-deu-rus dict-freedict-deu-spa dict-freedict-deu-tur
  dict-freedict-ell-bul dict-freedict-ell-eng dict-freedict-ell-fin dict-freedict-ell-fra
  dict-freedict-ell-ita dict-freedict-ell-jpn dict-freedict-ell-lat dict-freedict-ell-nld
  dict-freedict-ell-nor dict-freedict-ell-pol dict-freedict-ell-por dict-freedict-ell-rus
  dict-freedict-ell-spa dict-freedict-eng-bul dict-freedict-eng-deu dict-freedict-eng-ell
  dict-freedict-eng-fin dict-freedict-eng-fra dict-freedict-eng-ita dict-freedict-eng-jpn
  dict-freedict-eng-lat dict-freedict-eng-nld dict-freedict-eng-nor dict-freedict-eng-pol
  dict-freedict-eng-por dict-freedict-eng-rus dict-freedict-eng-spa dict-freedict-eng-tur
  dict-freedict-fin-bul dict-freedict-fin-deu dict-freedict-fin-ell dict-freedict-fin-eng
  dict-freedict-fin-fra dict-freedict-fin-ita dict-freedict-fin-jpn dict-freedict-fin-lat
  dict-freedict-fin-nld dict-freedict-fin-nor dict-freedict-fin-pol dict-freedict-fin-por
  dict-freedict-fra-bul dict-freedict-fra-deu dict-freedict-fra-ell dict-freedict-fra-eng
  dict-freedict-fra-fin dict-freedict-fra-ita dict-freedict-fra-jpn dict-freedict-fra-lat
  dict-freedict-fra-nld dict-freedict-fra-pol dict-freedict-fra-por dict-freedict-fra-rus
  dict-freedict-fra-spa dict-freedict-fra-tur dict-freedict-ita-bul dict-freedict-ita-deu
  dict-freedict-ita-ell dict-freedict-ita-eng dict-freedict-ita-fin dict-freedict-ita-jpn
  dict-freedict-ita-nor dict-freedict-ita-pol dict-freedict-ita-por dict-freedict-ita-rus
  dict-freedict-ita-spa dict-freedict-ita-tur dict-freedict-jpn-deu dict-freedict-jpn-eng
  dict-freedict-jpn-fra dict-freedict-jpn-rus dict-freedict-lat-deu dict-freedict-lat-eng
  dict-freedict-nld-bul dict-freedict-nld-deu dict-freedict-nld-ell dict-freedict-nld-eng
  dict-freedict-nld-fin dict-freedict-nld-fra dict-freedict-nld-ita dict-freedict-nld-lat
  dict-freedict-nld-pol dict-freedict-nld-por dict-freedict-nld-rus dict-freedict-nld-spa
  dict-freedict-pol-bul dict-freedict-pol-deu dict-freedict-pol-ell dict-freedict-pol-eng
  dict-freedict-pol-fin dict-freedict-pol-fra dict-freedict-pol-ita dict-freedict-pol-jpn
  dict-freedict-pol-nld dict-freedict-pol-nor dict-freedict-pol-por dict-freedict-pol-rus
  dict-freedict-pol-spa dict-freedict-pol-tur dict-freedict-por-deu dict-freedict-por-eng
  dict-freedict-por-fra dict-freedict-por-spa dict-freedict-spa-deu dict-freedict-spa-eng
  dict-freedict-spa-por dict-freedict-tur-deu dict-freedict-tur-eng
  fortunes fortunes-de fortunes-es fortunes-it fortunes-pl fortunes-ru
  clang libclang-rt-14-dev
  # Base forms and spelling of each built pair's languages; unmunch expands a dictionary.
  libhunspell-dev hunspell-tools hunspell
  hunspell-sv hunspell-en-us hunspell-de-de hunspell-fr hunspell-es hunspell-ru
  hunspell-it hunspell-pl hunspell-el hunspell-nl hunspell-pt-pt hunspell-bg
  hunspell-tr hunspell-no
  espeak-ng mplayer xdg-utils
  unicode-data sqlite3 fonts-noto-core fonts-wqy-microhei
  fonts-hanazono
)
# Optional extras for looking at the window without a desktop.
if [ "${VOKABO_WITH_XVFB:-0}" = 1 ]; then PACKAGES+=(xvfb xauth xdotool x11-apps imagemagick); fi
# Optional extras for bench/text_check.sh, which measures the text check beside hunspell,
# and for bench/startup_instructions.sh, which counts the start's instructions.
if [ "${VOKABO_WITH_BENCH:-0}" = 1 ]; then PACKAGES+=(hunspell hunspell-sv valgrind); fi

# The list that was last found installed, in build/.deps-stamp: while it is the
# same list and dpkg's status file has not changed since, nothing is asked of
# dpkg (one stat, no process).
# (VOKABO_BUILD_DIR and VOKABO_DPKG_STATUS name other places, for tests.)
here=${0%/*}; [ "$here" = "$0" ] && here=.
stamp=${VOKABO_BUILD_DIR:-$here/../build}/.deps-stamp
status_file=${VOKABO_DPKG_STATUS:-/var/lib/dpkg/status}
want="${PACKAGES[*]}"
if [ -f "$stamp" ] && ! [ "$status_file" -nt "$stamp" ] &&
   IFS= read -r have < "$stamp" && [ "$have" = "$want" ]; then
  exit 0
fi
note_installed() { mkdir -p "${stamp%/*}" && printf '%s\n' "$want" > "$stamp" || true; }

declare -A installed=()
while read -r name status; do
  [ "$status" = "install ok installed" ] && installed[$name]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null || true)
missing=()
for p in "${PACKAGES[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  note_installed
  exit 0
fi

install='apt-get update -qq && apt-get install -y -qq --no-install-recommends "$@"'
line="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  DEBIAN_FRONTEND=noninteractive sh -c "$install" sh "${missing[@]}"
  note_installed
elif command -v sudo >/dev/null 2>&1; then
  echo "Vokabo installerar saknade Debian-paket med sudo: ${missing[*]}" >&2
  if ! sudo env DEBIAN_FRONTEND=noninteractive sh -c "$install" sh "${missing[@]}"; then
    echo "Installationen med sudo misslyckades. Kör som root:" >&2
    echo "  $line" >&2
    exit 1
  fi
  note_installed
else
  echo "Vokabo saknar Debian-paket, och sudo finns inte. Kör som root:" >&2
  echo "  $line" >&2
  exit 1
fi
