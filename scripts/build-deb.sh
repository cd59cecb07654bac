#!/usr/bin/env bash
# Builds the Debian package vokabo_VERSION_ARCH.deb into build/deb/ and checks
# it with lintian and appstreamcli. First installs what debian/control's
# Build-Depends name and the linters, when missing: as root with apt-get, as a
# normal user through sudo (asked once), as scripts/deps.sh does. The package
# is built from a copy of the files git knows (committed or not) in a folder
# of its own, so that dpkg-buildpackage, which writes beside the source, leaves
# the tree as it was. DEB_BUILD_OPTIONS=nocheck skips the tests.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
cd "$src"

# Build dependencies, and the tools of this script.
tools=(dpkg-dev debhelper lintian appstream)
missing=()
for p in "${tools[@]}"; do
  [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)" = "install ok installed" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ] || ! dpkg-checkbuilddeps debian/control 2>/dev/null; then
  install='apt-get update -qq && apt-get install -y -qq --no-install-recommends "$@" && apt-get build-dep -y -qq ./'
  line="apt-get install -y --no-install-recommends ${tools[*]} && apt-get build-dep -y ./"
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive sh -c "$install" sh "${tools[@]}"
  elif command -v sudo >/dev/null 2>&1; then
    echo "Vokabo installerar paketbyggets beroenden med sudo" >&2
    sudo env DEBIAN_FRONTEND=noninteractive sh -c "$install" sh "${tools[@]}" ||
      { echo "Installationen med sudo misslyckades. Kör som root i $src:" >&2; echo "  $line" >&2; exit 1; }
  else
    echo "Paketbyggets beroenden saknas, och sudo finns inte. Kör som root i $src:" >&2
    echo "  $line" >&2
    exit 1
  fi
fi

version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
out=$src/build/deb
# A fixed folder per user, so that the compiler cache hits across clones
# (the compiler's options name the source folder); one build at a time.
work=${TMPDIR:-/tmp}/vokabo-deb-$(id -u)
mkdir -p "$out" "$work"
exec 9> "$work.lock"
flock 9
rm -rf "${work:?}"/*
tree=$work/vokabo-$version
mkdir -p "$tree"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do [ -e "$f" ] || [ -L "$f" ] && printf '%s\0' "$f"; done |
    tar -c --null -T - | tar -x -C "$tree"
else
  tar -c --exclude=./build --exclude=./.git . | tar -x -C "$tree"
fi

# The compiler cache of the user (debhelper gives the build a home of its own).
if command -v ccache >/dev/null 2>&1; then export CCACHE_DIR=${CCACHE_DIR:-$(ccache -k cache_dir)}; fi
export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-} parallel=$(nproc)"
start=$(date +%s)
# The build's own output goes to a log; its end is shown when it fails.
log=$out/dpkg-buildpackage.log
echo "build-deb: bygger vokabo $version (logg: $log)" >&2
if ! (cd "$tree" && dpkg-buildpackage -b -us -uc) > "$log" 2>&1; then
  tail -n 60 "$log" >&2
  echo "build-deb: paketbygget misslyckades (logg: $log)" >&2
  exit 1
fi
echo "build-deb: paketet byggt på $(( $(date +%s) - start )) s" >&2

changes=$work/vokabo_${version}_${arch}.changes
deb=vokabo_${version}_${arch}.deb
rm -f "$out"/vokabo_* "$out"/vokabo-dbgsym_*
for f in $(awk '/^Files:/{on=1; next} /^[^ ]/{on=0} on{print $5}' "$changes"); do
  cp "$work/$f" "$out/"
done
cp "$changes" "$out/"
rm -rf "${work:?}"/*

# The linters: every error and warning fails (debian/*.lintian-overrides
# gives the reason of each one that is overridden).
lintian --fail-on error,warning --info "$out/${changes##*/}"
meta=$(mktemp -d)
trap 'rm -rf "$meta"' EXIT
dpkg-deb -x "$out/$deb" "$meta"
appstreamcli validate --no-net "$meta"/usr/share/metainfo/*.metainfo.xml
echo "build-deb: $out/$deb ($(du -h "$out/$deb" | cut -f1))" >&2
