#!/usr/bin/env bash
# deps.sh asks dpkg about its packages once, in one call, and then not at all
# while its package list and dpkg's status file are unchanged; a change of
# either asks again. dpkg-query is a stand-in that counts its calls and
# reports every package installed.
set -u
deps=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/build"
cat > "$work/bin/dpkg-query" <<'STUB'
#!/usr/bin/env bash
echo call >> "$CALLS"
for p in "${@:3}"; do echo "$p install ok installed"; done
STUB
chmod +x "$work/bin/dpkg-query"
touch -d '-1 hour' "$work/status"
export CALLS=$work/calls PATH="$work/bin:$PATH" VOKABO_DPKG_STATUS=$work/status VOKABO_BUILD_DIR=$work/build
fail=0
run() { # expected number of calls so far
  bash "$deps" || { echo "deps.sh misslyckades"; fail=1; }
  local n=0
  [ -f "$CALLS" ] && n=$(wc -l < "$CALLS")
  [ "$n" = "$1" ] || { echo "$2: $n anrop till dpkg-query, väntade $1"; fail=1; }
}
run 1 "första körningen"
run 1 "oförändrat"
# A status written after the stamp (a minute, well past the file system's clock steps).
touch -d '-1 min' "$work/build/.deps-stamp"
touch "$work/status"
run 2 "dpkg:s status ändrad"
run 2 "oförändrat igen"
VOKABO_WITH_XVFB=1 run 3 "annan paketlista"
exit $fail
