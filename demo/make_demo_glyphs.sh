#!/usr/bin/env bash
# Makes the demo's glyph files from Debian's free CJK fonts: the first
# hanzi of GB 2312 in three styles, and two code list files.
# usage: make_demo_glyphs.sh GLYPH_MAKER OUT_DIR
set -euo pipefail
maker=$1
out=$2
mkdir -p "$out"
zenhei=/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc
uming=/usr/share/fonts/truetype/arphic/uming.ttc
ukai=/usr/share/fonts/truetype/arphic/ukai.ttc

# The first COUNT hanzi of GB 2312 that every demo font draws, as hex codes.
hanzi() {
  python3 - "$1" <<'PY'
import sys
codes = []
for row in range(0xB0, 0xF8):
    for cell in range(0xA1, 0xFF):
        try:
            codes.append(ord(bytes([row, cell]).decode("gb2312")))
        except UnicodeDecodeError:
            pass
print(" ".join("%X" % c for c in codes[: int(sys.argv[1])]))
PY
}

many=$(hanzi 300)
few=$(hanzi 120)
"$maker" "$zenhei" "$out/hei.vec" $many
"$maker" "$uming" "$out/ming.vec" $few
"$maker" "$ukai" "$out/kai.vec" $few
"$maker" "$uming" "$out/older@reference.vec" $many
# A name with a prefix ("batch7@"), which captions show apart.
cp "$out/hei.vec" "$out/batch7@hei.vec"
cp /usr/share/fonts/truetype/hanazono/HanaMinA.ttf "$out/reference.ttf"
# A code list: twelve codes to check closely; and the codes of the list proof.
python3 -c "import sys; print('\n'.join(sys.argv[1:13]))" $few > "$out/check-list.txt"
python3 -c "import sys; print('\n'.join(sys.argv[1:]))" $few > "$out/list-codes.txt"
