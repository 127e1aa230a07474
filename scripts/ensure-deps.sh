#!/usr/bin/env bash
# Installs the dependencies when run as root (or through sudo); otherwise
# checks that they are there and says how to get them.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if [ "$(id -u)" -eq 0 ]; then
  exec "$here/install-deps.sh"
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
  exec sudo "$here/install-deps.sh"
fi
for tool in cmake ninja i686-w64-mingw32-g++-posix wine gs python3; do
  command -v "$tool" >/dev/null || {
    echo "missing $tool: run 'sudo scripts/install-deps.sh' once" >&2
    exit 1
  }
done
