"""Measures the glyph maker on CFF (cubic) fonts: its time for 7000 glyphs,
and the points per glyph with cubic curves converted within the default
tolerance against one quadratic per cubic (an unbounded tolerance), for a
synthetic CJK-like font and for every URW base font.

No CFF CJK font comes with our Debian packages, so the synthetic font sets
four URW letters or digits in the quarters of each em, as dense in cubic
curves as an ideograph.

usage: /usr/bin/python3 glyph_maker_benchmark.py GLYPH_MAKER [WORK_DIR]
Take an optimized maker: cmake -S . -B build/release -G Ninja
-DCMAKE_BUILD_TYPE=Release -DOP_SANITIZE=OFF && ninja -C build/release glyph_maker
"""
import glob
import os
import struct
import subprocess
import sys
import tempfile
import time

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

URW = sorted(glob.glob("/usr/share/fonts/opentype/urw-base35/*.otf"))
GLYPHS = 7000
FIRST_CODE = 0x4E00
ONE_QUADRATIC = ["--tolerance", "1e9"]


def synthetic_font(path):
    parts = []  # every ASCII letter and digit of every URW font
    for font_path in URW:
        font = TTFont(font_path)
        glyphs, cmap = font.getGlyphSet(), font.getBestCmap()
        parts += [(glyphs, cmap[c]) for c in sorted(cmap) if c < 0x80 and chr(c).isalnum()]
    empty = T2CharStringPen(1000, None)
    empty.endPath()
    names, char_strings = [".notdef"], {".notdef": empty.getCharString()}
    for i in range(GLYPHS):
        pen = T2CharStringPen(1000, None)
        for quarter in range(4):
            glyphs, name = parts[(i * 7 + quarter * 1031) % len(parts)]
            offset = (500 * (quarter % 2), 440 * (quarter // 2) - 100)
            glyphs[name].draw(TransformPen(pen, (0.5, 0, 0, 0.5) + offset))
        names.append("uni%04X" % (FIRST_CODE + i))
        char_strings[names[-1]] = pen.getCharString()
    builder = FontBuilder(1000, isTTF=False)
    builder.setupGlyphOrder(names)
    builder.setupCharacterMap({FIRST_CODE + i: names[i + 1] for i in range(GLYPHS)})
    builder.setupCFF("SyntheticCJK", {"FullName": "Synthetic CJK"}, char_strings, {})
    builder.setupHorizontalMetrics({name: (1000, 0) for name in names})
    builder.setupHorizontalHeader(ascent=880, descent=-120)
    builder.setupNameTable({"familyName": "Synthetic CJK", "styleName": "Regular"})
    builder.setupOS2(sTypoAscender=880, sTypoDescender=-120, usWinAscent=880, usWinDescent=120)
    builder.setupPost()
    builder.save(path)


def points_per_glyph(path):
    """Points per glyph of a VEC file (see the README for the layout)."""
    data = open(path, "rb").read()
    (count,) = struct.unpack(">I", data[12:16])
    position, points = 16, 0
    for _ in range(count):
        (contours,) = struct.unpack(">H", data[position + 4 : position + 6])
        position += 6
        for _ in range(contours):
            (n,) = struct.unpack(">H", data[position : position + 2])
            position += 2 + 5 * n
            points += n
    return points / count


def make(maker, options, font, codes, output):
    started = time.perf_counter()
    subprocess.run([maker] + options + [font, output] + ["%X" % c for c in codes], check=True)
    return time.perf_counter() - started


def main():
    maker = os.path.abspath(sys.argv[1])
    work = sys.argv[2] if len(sys.argv) > 2 else tempfile.mkdtemp(prefix="glyph_maker_benchmark-")
    os.makedirs(work, exist_ok=True)
    synthetic = os.path.join(work, "synthetic_cjk.otf")
    if not os.path.exists(synthetic):
        synthetic_font(synthetic)
    codes = range(FIRST_CODE, FIRST_CODE + GLYPHS)
    output = os.path.join(work, "out.vec")
    for label, options in (("tolerance 0.5", []), ("one quadratic", ONE_QUADRATIC)):
        times = sorted(make(maker, options, synthetic, codes, output) for _ in range(5))
        print("%d synthetic glyphs, %s: %.2f s (median of 5), %.1f points per glyph"
              % (GLYPHS, label, times[2], points_per_glyph(output)))
    for font in URW:
        cmap = TTFont(font).getBestCmap()
        font_codes = [c for c in sorted(cmap) if c <= 0xFFFF and not 0xD800 <= c <= 0xDFFF]
        make(maker, ONE_QUADRATIC, font, font_codes, output)
        before = points_per_glyph(output)
        make(maker, [], font, font_codes, output)
        print("%s: %d glyphs, %.1f -> %.1f points per glyph"
              % (os.path.basename(font), len(font_codes), before, points_per_glyph(output)))


main()
