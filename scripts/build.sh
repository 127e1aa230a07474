#!/usr/bin/env bash
# Configures and builds the trees: build/native (portable core and its
# sanitized tests), build/release (the native tools scripts/kxop runs) and
# build/win32 (the DLL, the sibling libraries, the host
# tool and the Windows tests).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

jobs="${BUILD_JOBS:-$(nproc)}"
cmake -S . -B build/native -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
ninja -C build/native -j "$jobs"
# The native tools users run (scripts/kxop), optimized and unsanitized.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DOP_SANITIZE=OFF >/dev/null
ninja -C build/release -j "$jobs" suite_libraries/glyph_maker kxop/review/kxop_review kxop/pdf/kxop_pdf
scripts/freetype-win32.sh
cmake -S . -B build/win32 -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-i686-mingw32.cmake >/dev/null
ninja -C build/win32 -j "$jobs"
