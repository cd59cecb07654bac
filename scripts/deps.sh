#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Vokabo need.
# As root it runs apt-get for whatever is missing; otherwise it prints the
# exact command to run and fails.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev libgl-dev
  libgtest-dev googletest libgmock-dev libbenchmark-dev
  fonts-liberation fonts-dejavu-core
  dict-freedict-swe-eng dict-freedict-eng-swe
  clang libclang-rt-14-dev
)
# Optional extras for looking at the window without a desktop.
if [ "${VOKABO_WITH_XVFB:-0}" = 1 ]; then PACKAGES+=(xvfb xauth xdotool x11-apps imagemagick); fi

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Vokabo saknar Debian-paket. Kör som root:" >&2
  echo "  apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
