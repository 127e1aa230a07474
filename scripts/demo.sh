#!/usr/bin/env bash
# The main job: sets up and builds everything, makes glyph files from free
# CJK fonts, runs one library-check print job of every kind on the virtual
# printer, previews every kind, and leaves in out/demo/:
#   printed/   a PDF and PNG pages for every printed document
#   preview/   PNG pages of each kind's preview
#   summary.txt the result of each job and the documents printed
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
out="$root/out/demo"

step() { printf '\n== %s\n' "$*"; }
# Wine sees the Linux file system as drive Z:.
win_path() { local p="$1"; echo "Z:${p//\//\\}"; }

step "installing what is missing"
scripts/ensure-deps.sh
step "building (native tools and the Windows DLLs)"
scripts/build.sh
step "preparing the Wine environment: prefix, printer, fonts, drive E:"
scripts/wine-setup.sh build/win32 --fresh-run
source scripts/wine-env.sh build/win32
rm -rf "$out"
mkdir -p "$out/printed" "$out/preview" "$out/glyphs"
summary="$out/summary.txt"
echo "output_print demo, $(date '+%Y-%m-%d %H:%M')" > "$summary"

step "making glyph files from the installed CJK fonts"
demo/make_demo_glyphs.sh build/native/suite_libraries/glyph_maker "$out/glyphs"
ls "$out/glyphs" | sed 's/^/  /'

echo "printer state: $(scripts/kxop state 2>&1 || true)" | tee -a "$summary"

step "library-check jobs (each font takes at least a second to build)"
for job in demo/jobs/*.xml; do
  # Jobs that succeed remove the glyph files they convert; every job gets a fresh set.
  cp "$out/glyphs/"* "$OP_DRIVE_E/Ftp/PrintFile/"
  printf '  %-28s ' "$(basename "$job")"
  result="$(scripts/kxop print "$job" 2>&1)" || true
  echo "$result"
  echo "job $(basename "$job"): $result" >> "$summary"
done
rm -f "$OP_DRIVE_E/Ftp/PrintFile/"*

step "previews of every kind as PNG"
for kind in 0 1 2 3 4 5; do
  line="$(scripts/kxop preview --kind "$kind" --dpi 100 --params demo/preview-params.xml \
          --out "$(win_path "$out/preview")" 2>&1)" || true
  echo "  kind $kind: $line"
  echo "preview kind $kind: $line" >> "$summary"
done

step "collecting the printed documents as PDF and PNG"
wineserver -w
echo "printed documents:" >> "$summary"
python3 tools/spool/collect.py "$OP_SPOOL_DIR" "$out/printed" | tee -a "$summary"
left="$(ls "$OP_DRIVE_E/PrinterTmp" | wc -l)"
echo "files left in the temporary folder: $left" | tee -a "$summary"

step "done"
echo "Output: $out"
echo "  printed/  PDF and PNG pages of every printed document"
echo "  preview/  PNG pages of every kind's preview"
echo "  summary.txt"
