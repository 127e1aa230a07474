#!/usr/bin/env bash
# Every test: installs what is missing, builds both trees, runs the native
# tests (ASan/UBSan) and the Windows tests under Wine in a fresh run folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

scripts/ensure-deps.sh
scripts/build.sh

echo "== native tests"
(cd build/native && ctest --output-on-failure -j "$(nproc)")

echo "== Windows tests under Wine"
scripts/wine-setup.sh build/win32 --fresh-run
(cd build/win32 && ctest --output-on-failure -j "$(nproc)")
echo "== all tests passed"
