#!/usr/bin/env bash
# Configures and builds both trees: build/native (portable core and its
# sanitized tests) and build/win32 (the DLL, the sibling libraries, the host
# tool and the Windows tests).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

jobs="$(nproc)"
cmake -S . -B build/native -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
ninja -C build/native -j "$jobs"
cmake -S . -B build/win32 -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-i686-mingw32.cmake >/dev/null
ninja -C build/win32 -j "$jobs"
