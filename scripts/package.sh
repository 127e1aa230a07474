#!/usr/bin/env bash
# Makes the Windows release, out/package/output_print-VERSION-win32.zip:
# stripped modules (output_print.dll, the suite libraries, kxop.exe), the
# headers, the import library, the .def, the CMake package config, the sample
# host and the docs (cmake/Packaging.cmake). Builds build/win32 first.
# usage: scripts/package.sh [OUT_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(mkdir -p "${1:-$root/out/package}" && cd "${1:-$root/out/package}" && pwd)"
cd "$root"

scripts/ensure-deps.sh
cmake -S . -B build/win32 -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-i686-mingw32.cmake >/dev/null
ninja -C build/win32 -j "${OP_BUILD_JOBS:-2}" >/dev/null
(cd build/win32 && cpack --config CPackConfig.cmake -B "$out" >/dev/null)
rm -rf "$out/_CPack_Packages"
ls "$out"/output_print-*-win32.zip
