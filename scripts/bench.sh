#!/usr/bin/env bash
# The benchmark (bench/README.md): builds op_bench natively and for Windows in
# trees of its own (Release, no sanitizers), then prints each comparison as a
# Markdown table, code lists, previews and kxop changes natively, all four
# of op_bench under Wine.
# usage: scripts/bench.sh [--rounds N] [codes|preview|print|jobs|changes|proof ...]
# proof times kxop proof natively (1 to 20,000 codes and a whole font, with
# its stages) and through the DLL (7,000 codes) beside fntsample and
# FontForge, against FreeType drawing the same glyphs.
# It is no test: ctest never runs it. It uses its own Wine environment
# (build/bench/win32/wine), so it may run beside the tests, but its timings
# are only worth something on a quiet machine.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
native="$root/build/bench/native"
build_jobs="${BUILD_JOBS:-$(nproc)}"
win32="$root/build/bench/win32"

rounds=()
sections=()
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds=(--rounds "$2"); shift 2 ;;
    codes|preview|print|jobs|changes|proof) sections+=("$1"); shift ;;
    *) echo "usage: scripts/bench.sh [--rounds N] [codes|preview|print|jobs|changes|proof ...]" >&2; exit 2 ;;
  esac
done
native_sections=()
win32_sections=()
changes=$([ ${#sections[@]} -eq 0 ] && echo yes || echo no)
proof=$changes
for section in ${sections[@]+"${sections[@]}"}; do
  case "$section" in
    codes|preview) native_sections+=("$section"); win32_sections+=("$section") ;;
    print|jobs) win32_sections+=("$section") ;;
    changes) changes=yes ;;
    proof) proof=yes ;;
  esac
done

scripts/ensure-deps.sh
cmake -S . -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOP_SANITIZE=OFF -DOP_BENCH=ON >/dev/null
ninja -C "$native" -j "$build_jobs" op_bench op_proof_floor suite_libraries/glyph_maker kxop/review/kxop_review \
  kxop/pdf/kxop_pdf >/dev/null
windows=$([ ${#sections[@]} -eq 0 ] || [ ${#win32_sections[@]} -gt 0 ] || [ "$proof" = yes ] &&
  echo yes || echo no)
if [ "$windows" = yes ]; then
  # The demo's glyph files: jobs of a 300-glyph font beside the small fixture.
  demo/make_demo_glyphs.sh "$native/suite_libraries/glyph_maker" "$root/build/bench/glyphs"
  export OP_BENCH_GLYPHS_WIN="Z:$root/build/bench/glyphs/"
  cmake -S . -B "$win32" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOP_BENCH=ON \
    -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-i686-mingw32.cmake --no-warn-unused-cli >/dev/null
  ninja -C "$win32" -j "$build_jobs" op_bench kxop >/dev/null
  scripts/wine-setup.sh "$win32" --fresh-run
fi

status=0
echo "# output_print benchmark, $(git log -1 --format='%h %s' 2>/dev/null || echo 'no commit')"
if [ ${#sections[@]} -eq 0 ] || [ ${#native_sections[@]} -gt 0 ]; then
  echo
  echo "## Native build ($(uname -m), $(uname -sr))"
  "$native/bench/op_bench" ${rounds[@]+"${rounds[@]}"} ${native_sections[@]+"${native_sections[@]}"} || status=1
fi
if [ "$changes" = yes ]; then
  echo
  echo "## kxop changes of two 7000-glyph fonts (native build)"
  /usr/bin/python3 kxop/review/benchmark/changes_benchmark.py "$native/kxop/review/kxop_review" \
    "$root/build/bench/changes" || status=1
fi
if [ "$proof" = yes ]; then
  echo
  echo "## kxop proof, native PDF and through the DLL, beside the peers"
  /usr/bin/python3 bench/proof_benchmark.py "$native" "$win32" "$root/build/bench/proof" \
    ${rounds[@]+--rounds "${rounds[1]}"} || status=1
fi
if [ "$windows" = yes ] && [ ${#sections[@]} -eq 0 ] || [ ${#win32_sections[@]} -gt 0 ]; then
  echo
  echo "## Windows build under $(wine --version)"
  scripts/wine-run.sh "$win32" "$win32/bin/op_bench.exe" ${rounds[@]+"${rounds[@]}"} \
    ${win32_sections[@]+"${win32_sections[@]}"} || status=1
fi
exit $status
