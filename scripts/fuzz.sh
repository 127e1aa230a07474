#!/usr/bin/env bash
# Builds the libFuzzer programs (clang, build/fuzz) and runs every target of
# fuzz/targets for SECONDS each (default 60), FUZZ_JOBS parallel jobs
# (default: one per core). Each target starts from its seed corpus and
# regression inputs, copied into a working corpus under build/fuzz/work/ that
# grows from run to run; the committed corpus is never written. Prints the
# executions of every target and fails when one found a crash, a leak or a
# timeout, naming the input to move to fuzz/regressions/<name>/.
# Usage: fuzz.sh [SECONDS [NAME...]]   (NAME: a target without _fuzzer)
set -euo pipefail
shopt -s nullglob
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

seconds="${1:-60}"
shift $(($# > 0 ? 1 : 0))
jobs="${FUZZ_JOBS:-$(nproc)}"
build="$root/build/fuzz"

if ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
    clang++ -x c++ - -fsanitize=fuzzer -o /dev/null 2>/dev/null; then
  echo "fuzz.sh: clang++ with libFuzzer is missing; run scripts/install-deps.sh as root" >&2
  exit 1
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DOP_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
ninja -C "$build" -j "$jobs" op_fuzzers

if [ $# -gt 0 ]; then
  names=("$@")
else
  names=()
  for source in fuzz/targets/*_fuzzer.cpp; do
    name="$(basename "$source" .cpp)"
    names+=("${name%_fuzzer}")
  done
fi

# Executions of one run: each job's final count, or its last status line when
# it stopped at a finding.
executions() {
  local total=0 log runs
  for log in "$1"/fuzz-*.log; do
    runs="$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$log")"
    [ -n "$runs" ] || runs="$(sed -n 's/^#\([0-9]*\).*/\1/p' "$log" | tail -n 1)"
    total=$((total + ${runs:-0}))
  done
  echo "$total"
}

failed=0
for name in "${names[@]}"; do
  program="$build/fuzz/${name}_fuzzer"
  [ -x "$program" ] || { echo "fuzz.sh: no target $name in fuzz/targets" >&2; exit 1; }
  work="$build/work/$name"
  rm -rf "$work/findings" "$work/logs"
  mkdir -p "$work/corpus" "$work/findings" "$work/logs"
  for seeds in "fuzz/corpus/$name" "fuzz/regressions/$name"; do
    if [ -d "$seeds" ]; then cp -n "$seeds"/* "$work/corpus/" 2>/dev/null || true; fi
  done
  # Job logs land in the current folder; the parent repeats them, so it is quiet.
  (cd "$work/logs" && "$program" -jobs="$jobs" -workers="$jobs" -max_total_time="$seconds" \
    -timeout=25 -artifact_prefix="$work/findings/" "$work/corpus" >parent.log 2>&1) || true
  findings=("$work"/findings/{crash,leak,timeout,oom}-*)
  printf '%-18s %12s executions in %ss' "$name" "$(executions "$work/logs")" "$seconds"
  if [ "${#findings[@]}" -gt 0 ]; then
    failed=1
    printf ', FOUND (logs: %s):\n' "${work#"$root"/}/logs"
    printf '  %s\n' "${findings[@]#"$root"/}"
  else
    printf ', nothing found\n'
  fi
done
if [ "$failed" -ne 0 ]; then
  echo "fuzz.sh: findings above; once fixed, move each to fuzz/regressions/<name>/" >&2
  exit 1
fi
