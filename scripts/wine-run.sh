#!/usr/bin/env bash
# Runs a Windows program of the build under Wine in the test environment.
# Usage: wine-run.sh BUILD_DIR PROGRAM [ARGS...]  (ctest's emulator)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$1"
shift
"$here/wine-setup.sh" "$build"
source "$here/wine-env.sh" "$build"
exec wine "$@"
