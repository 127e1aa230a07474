#!/usr/bin/env bash
# The main job: sets up and builds everything, then prints sample sheets on
# the virtual printer and leaves every printed document as PDF and PNG pages,
# previews as PNG, and a summary in out/demo/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
out="$root/out/demo"

step() { printf '\n== %s\n' "$*"; }
# Wine sees the Linux file system as drive Z:.
win_path() { local p="$1"; echo "Z:${p//\//\\}"; }

step "installing what is missing"
scripts/ensure-deps.sh
step "building"
scripts/build.sh
step "preparing the Wine environment (fresh run folder)"
scripts/wine-setup.sh build/win32 --fresh-run
rm -rf "$out"
mkdir -p "$out/printed" "$out/preview"
summary="$out/summary.txt"
: > "$summary"

step "test prints of the sheet kinds 0 to 4"
for kind in 0 1 2 3 4; do
  echo "kind $kind"
  result="$(scripts/kxop testprint --kind "$kind" 2>&1)" || true
  echo "testprint kind $kind: $result" >> "$summary"
done
echo "printer state: $(scripts/kxop state 2>&1 || true)" >> "$summary"

step "previews of every kind as PNG"
for kind in 0 1 2 3 4 5; do
  line="$(scripts/kxop preview --kind "$kind" --dpi 100 --out "$(win_path "$out/preview")" 2>&1)" || true
  echo "preview kind $kind: $line" | tee -a "$summary"
done

step "collecting the printed documents as PDF and PNG"
source scripts/wine-env.sh build/win32
wineserver -w
python3 tools/spool/collect.py "$OP_SPOOL_DIR" "$out/printed" | tee -a "$summary"
echo
cat "$summary"
echo
echo "Output: $out (printed/: PDF and PNG per document, preview/: PNG pages)"
