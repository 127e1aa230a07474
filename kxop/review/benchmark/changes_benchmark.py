"""Times `kxop changes` on two versions of a 7000-glyph CJK font: 7000
hanzi cut from WenQuanYi Zen Hei (Debian's fonts-wqy-zenhei, 1024 units per
em), the new version with a corner of every 35th glyph moved by one unit
(about 200 changed glyphs). Also the worst cases, where every outline differs and
every glyph is drawn: every glyph written again with its contours in
reverse order, each starting at another point (the same shapes, no glyph
changed), and a corner of every glyph moved by 20 units (every glyph changed,
each one's distance measured and looked for among the others); and every
advance 10 units wider (every glyph changed, none drawn). Prints a Markdown table: the best of three runs of each and the
counts found. scripts/bench.sh runs it (its section "changes").

usage: /usr/bin/python3 changes_benchmark.py KXOP_REVIEW [WORK_DIR]
Take an optimized program: cmake -S . -B build/release -G Ninja
-DCMAKE_BUILD_TYPE=Release -DOP_SANITIZE=OFF && ninja -C build/release kxop_review
The fonts are made once into WORK_DIR (default /tmp/kxop-changes-benchmark).
"""
import os
import subprocess
import sys
import time

from fontTools.ttLib import TTFont

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "fixtures"))
from make_fixtures import ZENHEI, corner_moved, cut, gb2312_hanzi, rewritten  # noqa: E402

GLYPHS = 7000
EVERY = 35


def hanzi(font):
    """GB 2312's hanzi, then more of the URO, that the font maps."""
    cmap = font.getBestCmap()
    codes = [c for c in gb2312_hanzi() if c in cmap]
    chosen = set(codes)
    codes += [c for c in range(0x4E00, 0xA000) if c in cmap and c not in chosen]
    return sorted(codes[:GLYPHS])


def simple(font, code):
    glyph = font["glyf"][font.getBestCmap()[code]]
    return not glyph.isComposite() and glyph.numberOfContours > 0


def make_fonts(work):
    paths = {name: os.path.join(work, name + ".ttf")
             for name in ("old", "new", "rewritten", "moved", "wider")}
    if all(os.path.exists(p) for p in paths.values()):
        return paths
    os.makedirs(work, exist_ok=True)
    codes = hanzi(TTFont(ZENHEI, fontNumber=0))
    cut(codes, None).save(paths["old"])
    new = TTFont(paths["old"])
    moved = [c for c in [c for c in codes if simple(new, c)][::EVERY] if corner_moved(new, c)]
    new.save(paths["new"])
    again = TTFont(paths["old"])
    for code in codes:
        if simple(again, code):
            rewritten(again, code)
    again.save(paths["rewritten"])
    far = TTFont(paths["old"])
    for code in codes:
        if simple(far, code):
            corner_moved(far, code, 20)
    far.save(paths["moved"])
    wider = TTFont(paths["old"])
    for name in wider.getGlyphOrder():
        advance, left = wider["hmtx"][name]
        wider["hmtx"][name] = (advance + 10, left)
    wider.save(paths["wider"])
    print("Made %d-glyph fonts in %s, %d glyphs altered.\n" % (len(codes), work, len(moved)))
    return paths


def timed(program, old, new, work):
    best, output = None, ""
    for _ in range(3):
        start = time.perf_counter()
        run = subprocess.run([program, "changes", old, new, "--out", os.path.join(work, "changed.txt")],
                             check=True, capture_output=True, text=True)
        elapsed = time.perf_counter() - start
        best = elapsed if best is None else min(best, elapsed)
        output = run.stdout
    counts = [line.split(":")[0] + " " + line.split(":")[1].split("(")[0].strip()
              for line in output.splitlines() if line.startswith(("changed", "unchanged"))]
    return best, ", ".join(counts)


def main():
    program = sys.argv[1]
    work = sys.argv[2] if len(sys.argv) > 2 else "/tmp/kxop-changes-benchmark"
    fonts = make_fonts(work)
    print("| OLD against NEW | seconds (best of 3) | found |")
    print("|---|---|---|")
    for name, new in (("a corner of every 35th glyph moved", fonts["new"]),
                      ("every glyph drawn, none changed", fonts["rewritten"]),
                      ("a corner of every glyph moved by 20 units", fonts["moved"]),
                      ("every advance 10 units wider", fonts["wider"])):
        seconds, counts = timed(program, fonts["old"], new, work)
        print("| %s | %.2f | %s |" % (name, seconds, counts))


if __name__ == "__main__":
    main()
