#!/usr/bin/env bash
# Installs everything the build, the Wine test environment, the demo and the
# benchmark need.
# Idempotent; run as root on Debian 12. Only Debian packages are downloaded.
set -euo pipefail

if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps.sh: run as root (apt-get needs it)" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive

if ! dpkg --print-foreign-architectures | grep -qx i386; then
  dpkg --add-architecture i386
fi

packages=(
  cmake ninja-build pkg-config dpkg-dev
  g++ g++-mingw-w64-i686-posix mingw-w64-tools binutils-mingw-w64-i686
  libboost-dev googletest libgtest-dev
  clang libclang-rt-dev
  libfreetype-dev libpng-dev libcairo2-dev python3-fonttools
  wine wine32:i386
  locales ghostscript poppler-utils
  fonts-wqy-zenhei fonts-arphic-uming fonts-arphic-ukai fonts-hanazono fonts-urw-base35
  fonts-terminus-otb
  # The peers scripts/bench.sh proof measures kxop proof against.
  fntsample fontforge-nox
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The tests run Wine with the GBK code page, which needs the Linux locale.
if ! locale -a 2>/dev/null | grep -qiE '^zh_CN\.utf-?8$'; then
  sed -i 's/^# *\(zh_CN.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^zh_CN.UTF-8 UTF-8' /etc/locale.gen || echo 'zh_CN.UTF-8 UTF-8' >> /etc/locale.gen
  locale-gen
fi
echo "install-deps.sh: all dependencies present"
