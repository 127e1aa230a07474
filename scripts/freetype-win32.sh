#!/usr/bin/env bash
# Builds FreeType for the Windows tree from Debian's source package of the
# native libfreetype6's version, into build/deps/freetype-win32 (a static
# library, its headers and CMake package). The source and the built library
# are kept under build/deps, so later runs neither fetch nor rebuild. apt
# reads a private copy of the machine's sources with deb-src entries and
# keeps its lists and cache under build/deps/apt; the machine's apt set-up
# is left as it is.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
deps="$root/build/deps"
prefix="$deps/freetype-win32"

version="$(dpkg-query -W -f='${Version}' "libfreetype6:$(dpkg --print-architecture)" 2>/dev/null || true)"
if [ -z "$version" ]; then
  echo "freetype-win32.sh: libfreetype6 is not installed (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
# A new toolchain (its compiler flags) builds it again.
toolchain="$root/cmake/toolchain-i686-mingw32.cmake"
stamp="$version $(sha256sum <"$toolchain" | cut -c1-16)"
if [ "$(cat "$prefix/VERSION" 2>/dev/null)" = "$stamp" ]; then
  exit 0
fi
for tool in apt-get dpkg-source i686-w64-mingw32-gcc-posix cmake ninja; do
  command -v "$tool" >/dev/null || {
    echo "freetype-win32.sh: missing $tool: run 'sudo scripts/install-deps.sh' once" >&2
    exit 1
  }
done

mkdir -p "$deps"
exec 9>"$deps/freetype.lock"
flock 9  # two builds of one tree take turns
if [ "$(cat "$prefix/VERSION" 2>/dev/null)" = "$stamp" ]; then
  exit 0
fi

source_dir="$deps/freetype-source/$version"
upstream="${version#*:}"
upstream="${upstream%-*}"
unpacked="$source_dir/freetype-${upstream}"
if [ ! -f "$unpacked/CMakeLists.txt" ]; then
  apt_dir="$deps/apt"
  rm -rf "$apt_dir" "$source_dir"
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$source_dir"
  "$root/scripts/deb-src-entries.sh" "$apt_dir/sources.list" "$apt_dir/sources.list.d"
  apt_options=(
    -o "Dir::Etc::SourceList=$apt_dir/sources.list"
    -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache=$apt_dir/cache"
    -o "APT::Sandbox::User=root"
  )
  echo "freetype-win32.sh: fetching Debian's source of freetype $version" >&2
  # An archive without sources (a third party's) fails the update, not the fetch.
  apt-get "${apt_options[@]}" -q update >&2 || echo "freetype-win32.sh: warning: some source lists did not update" >&2
  (cd "$source_dir" && apt-get "${apt_options[@]}" -q source "freetype=$version" >&2) || {
    echo "freetype-win32.sh: the archives have no source of freetype $version;" \
      "bring libfreetype6 up to date (apt-get install --only-upgrade libfreetype6)" >&2
    exit 1
  }
  if [ ! -f "$unpacked/CMakeLists.txt" ]; then
    echo "freetype-win32.sh: apt-get source gave no $unpacked" >&2
    exit 1
  fi
  rm -rf "$apt_dir"  # the lists served this fetch only
fi

echo "freetype-win32.sh: building freetype $version for Windows" >&2
work="$deps/freetype-win32-build"
rm -rf "$work" "$prefix"
cmake -S "$unpacked" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
  -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_HARFBUZZ=ON >&2
ninja -C "$work" install >&2
rm -rf "$work"
echo "$stamp" >"$prefix/VERSION"
