#!/usr/bin/env bash
# Opt-in: kxop proof of whole CJK fonts that Debian ships (Noto Sans CJK SC,
# BabelStone Han, a code list of every Noto code), every code labelled once,
# in code order. Takes several minutes per font; not part of test-all.sh.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
scripts/ensure-deps.sh
if [ "$(id -u)" -eq 0 ]; then
  for p in fonts-noto-cjk fonts-babelstone-han; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
      apt-get install -y -q --no-install-recommends "$p"
  done
fi
scripts/build.sh
scripts/wine-setup.sh build/win32
python3 tests/windows/check_whole_fonts.py "$root" "$root/build/win32" "$root/build/release" \
  "$root/build/win32/rendered/whole-fonts"
