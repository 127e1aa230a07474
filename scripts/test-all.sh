#!/usr/bin/env bash
# Every test: installs what is missing, builds both trees, runs the native
# tests (ASan/UBSan, with every fuzz corpus and regression input replayed),
# the Windows tests under Wine in a fresh run folder, and a short libFuzzer
# run of every fuzz target where clang is installed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

scripts/ensure-deps.sh
scripts/build.sh

echo "== native tests"
(cd build/native && ctest --output-on-failure -j "${BUILD_JOBS:-$(nproc)}")

echo "== Windows tests under Wine"
scripts/wine-setup.sh build/win32 --fresh-run
(cd build/win32 && ctest --output-on-failure -j "${BUILD_JOBS:-$(nproc)}")

echo "== fuzz targets, briefly"
if command -v clang++ >/dev/null; then
  scripts/fuzz.sh 10
else
  echo "clang++ is not installed (scripts/install-deps.sh installs it): no fuzzing run"
fi
echo "== all tests passed"
