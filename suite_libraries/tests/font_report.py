"""Prints what an independent reader (fontTools) finds in a font, one fact
per line, for the unit tests to compare:
  name NAME_ID LANGUAGE TEXT_AS_HEX_UTF16
  cmap FORMAT CODE GLYPH_INDEX
  glyph GLYPH_INDEX CONTOURS POINTS
  outline GLYPH_INDEX X,Y,ON_CURVE...   (glyphs with points)
Exits non-zero when the font does not load in full or a checksum is wrong."""
import sys
from fontTools.ttLib import TTFont

font = TTFont(sys.argv[1], checkChecksums=2, lazy=False)
for tag in font.keys():
    font[tag]  # decompiles every table; a malformed one raises
for required in ("head", "hhea", "maxp", "OS/2", "name", "cmap", "post", "loca", "glyf", "hmtx"):
    if required not in font:
        sys.exit("missing table " + required)
for record in font["name"].names:
    if record.platformID == 3:
        text = record.toUnicode().encode("utf-16-be").hex()
        print("name", record.nameID, record.langID, text)
order = font.getGlyphOrder()
for subtable in font["cmap"].tables:
    for code, glyph_name in sorted(subtable.cmap.items()):
        print("cmap", subtable.format, "%X" % code, order.index(glyph_name))
glyf = font["glyf"]
for index, glyph_name in enumerate(order):
    glyph = glyf[glyph_name]
    contours = max(glyph.numberOfContours, 0)
    points = len(glyph.coordinates) if contours else 0
    print("glyph", index, contours, points)
    if points:
        print("outline", index, " ".join(f"{x},{y},{flag & 1}" for (x, y), flag
                                          in zip(glyph.coordinates, glyph.flags)))
print("metrics", font["hhea"].ascent, font["hhea"].descent, font["head"].unitsPerEm)
