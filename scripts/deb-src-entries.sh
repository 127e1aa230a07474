#!/usr/bin/env bash
# deb-src-entries.sh LIST PARTS: writes to LIST (one-line format) and into
# the folder PARTS (deb822 .sources files) a deb-src entry for every deb
# entry of the machine's apt sources, so that a private apt configuration
# can fetch source packages from the archives the machine installs from.
set -euo pipefail
list="$1"
parts="$2"
etc="${APT_ETC:-/etc/apt}"

: >"$list"
for file in "$etc/sources.list" "$etc"/sources.list.d/*.list; do
  [ -f "$file" ] || continue
  sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file" >>"$list"
done
for file in "$etc"/sources.list.d/*.sources; do
  [ -f "$file" ] || continue
  sed 's/^Types:.*\<deb\>.*$/Types: deb-src/' "$file" >"$parts/$(basename "$file")"
done
if ! grep -qs '^deb-src ' "$list" && ! grep -qs '^Types: deb-src' "$parts"/*.sources; then
  echo "deb-src-entries.sh: no deb entry in $etc/sources.list or $etc/sources.list.d" >&2
  exit 1
fi
