#!/usr/bin/env bash
# The main job: sets up and builds everything, proofs an installed font in
# one command (kxop proof), makes glyph files from free CJK fonts, runs a
# library-check print job of every other kind on the virtual printer,
# previews every kind, and leaves in out/demo/:
#   printed/   a PDF and PNG pages for every printed document
#   preview/   PNG pages of each kind's preview
#   glyphs/    the glyph files and code lists the jobs print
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

step "a list proof of an installed font, in one command"
ukai=/usr/share/fonts/truetype/arphic/ukai.ttc
echo "  scripts/kxop proof $ukai --kind list --codes list-codes.txt --out $out/printed"
echo "proof of $ukai:" >> "$summary"
scripts/kxop proof "$ukai" --kind list --codes "$out/glyphs/list-codes.txt" --out "$out/printed" \
  --through-dll | tee -a "$summary"
python3 tools/spool/collect.py --list "$OP_SPOOL_DIR" > "$out/proofed.txt"

step "library-check jobs (each font takes at least a second to build)"
for job in demo/jobs/*.xml; do
  # Jobs that succeed consume the glyph files they convert; every job gets a fresh set.
  cp "$out/glyphs/"* "$OP_INPUT_DIR"
  echo "  $(basename "$job")"
  result="$(scripts/kxop print "$job")" || result="failed, status $?"
  echo "    $result"
  echo "job $(basename "$job"): $result" >> "$summary"
done
rm -f "$OP_INPUT_DIR"*

step "previews of every kind as PNG"
for kind in 0 1 2 3 4 5; do
  line="$(scripts/kxop preview --kind "$kind" --dpi 100 --params demo/preview-params.xml \
          --out "$(win_path "$out/preview")" | tail -n 1)" || true
  echo "  kind $kind: $line"
  echo "preview kind $kind: $line" >> "$summary"
done

step "collecting the printed documents as PDF and PNG"
wineserver -w
echo "printed documents:" >> "$summary"
python3 tools/spool/collect.py "$OP_SPOOL_DIR" "$out/printed" --since "$out/proofed.txt" \
  | tee -a "$summary"
rm "$out/proofed.txt"
left="$(ls "$OP_TEMP_DIR" | wc -l)"
echo "files left in the temporary folder: $left" | tee -a "$summary"

step "done"
echo "Output: $out"
echo "  printed/  PDF and PNG pages of every printed document"
echo "  preview/  PNG pages of every kind's preview"
echo "  glyphs/   the glyph files and code lists the jobs print"
echo "  summary.txt"
