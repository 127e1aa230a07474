#!/usr/bin/env bash
# A long run of output_print in one Wine process: library-check jobs (the six
# kinds in turn and jobs that fail at once), previews and test prints, with a
# table of live GDI objects, kernel handles, committed memory, font families
# and the files left in E: along the way.
# usage: scripts/soak.sh [ROUNDS] [--minutes M]   (default 60 rounds)
#        scripts/soak.sh --cycle DLL COUNT        (only loads and frees a DLL of the build;
#                                                 an abort is reported with its exit status)
# Builds what is missing first. Do not run it beside the Windows tests: both
# use the build's Wine environment.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/win32"
cd "$root"

[ -f "$build/build.ninja" ] || scripts/build.sh
ninja -C "$build" -j 6 soak install_printer >/dev/null

if [ "${1:-}" = --cycle ]; then
  # A DLL that uses up the process's TLS indexes aborts it without a word.
  status=0
  scripts/wine-run.sh "$build" "$build/bin/soak.exe" "$@" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "soak: cycling ${2:-} stopped with exit status $status before ${3:-its} cycles were done;" \
      "the process aborted after the last row above (tls_free shows what ran out)" >&2
  fi
  exit "$status"
fi
[ $# -gt 0 ] || set -- 60
exec scripts/wine-run.sh "$build" "$build/bin/soak.exe" "$@" --fixtures "Z:$root/tests/windows/fixtures"
