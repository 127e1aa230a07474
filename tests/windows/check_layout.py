"""One layout on both paths: the layout cases (tests/support/layout_cases.cpp)
drawn through GDI on the virtual printer under Wine and on the native PDF
surface, both through the same LoggingSurface, with the installed faces and
a font built from a glyph file as a job builds it. The two logs must agree call
for call: the same calls, texts, faces and page breaks, every number (a
position, a size, a measurement) within one device unit. What a face measures
differently is reported by face and size. Then page 1 of each kind, upright
and across, as the printed path's PDF and as the native PDF has it, both
rendered by Ghostscript, is compared pixel by pixel (see PIXEL_TOLERANCE).

usage: check_layout.py SOURCE_DIR BUILD_DIR NATIVE_BUILD_DIR OUT_DIR
"""
import os
import re
import subprocess
import sys
import time
from collections import defaultdict

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "spool"))
import spool  # noqa: E402

UNIT_TOLERANCE = 1  # device units (1/600 inch)
DPI = 150
# Both pages are PDF (the printed one through ps2pdf, as users get it),
# rendered by the same Ghostscript at the same device positions, but not
# from the same font programs: Wine's driver downloads each glyph as a Type 1
# outline, cairo embeds the TrueType glyphs, and their edges come out a
# pixel apart here and there (small code captions most). So an ink pixel of
# either page counts as matched when the other page has ink within one
# pixel of it, and at most this share of either page's ink may go
# unmatched. The most apart page has 0.23% unmatched (the multi-contrast
# sheet); glyphs set at GDI's whole-unit advances instead of the font's
# gave 0.8-1.5%, a fake bold drawn bold 5.3%, a page across a unit to the
# right 1.2%.
PIXEL_TOLERANCE = 0.004

TOKEN = re.compile(r'"(?:[^"\\]|\\.)*"|\S+')
NUMBER = re.compile(r"-?\d+$")


def check(condition, what):
    if not condition:
        raise AssertionError(what)


def cases(path):
    """The log as [(name, [line, ...]), ...]."""
    found = []
    with open(path, encoding="utf-8", errors="surrogateescape") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("== "):
                found.append((line[3:], []))
            else:
                check(found, f"{path}: a line before the first case: {line!r}")
                found[-1][1].append(line)
    return found


class Comparison:
    def __init__(self):
        self.lines = 0
        self.numbers = 0
        self.off_by_one = defaultdict(int)  # call -> numbers one unit apart
        self.faces = {}  # font name in the case -> "face size"
        self.measured = defaultdict(lambda: [0, 0, 0])  # face -> [measures, differing, largest]

    def font(self, tokens):
        if tokens[0] in ("CreatePointFont", "CreateHeightFont"):
            size = tokens[1] + (" tenths of a point" if tokens[0] == "CreatePointFont"
                                else " units high " + " ".join(tokens[2:-3]))
            self.faces[tokens[-1]] = (tokens[-3].strip('"'), int(tokens[1]), size)

    def compare(self, case, gdi, pdf):
        self.faces = {}
        check(len(gdi) == len(pdf),
              f"{case}: {len(gdi)} calls through GDI, {len(pdf)} on the PDF surface\n"
              + first_difference(gdi, pdf))
        for number, (a, b) in enumerate(zip(gdi, pdf), 1):
            self.lines += 1
            ta, tb = TOKEN.findall(a), TOKEN.findall(b)
            where = f"{case}, call {number}:\n  GDI: {a}\n  PDF: {b}"
            check(len(ta) == len(tb), where)
            self.font(ta)
            largest = 0
            for x, y in zip(ta, tb):
                if NUMBER.match(x) and NUMBER.match(y):
                    self.numbers += 1
                    largest = max(largest, abs(int(x) - int(y)))
                else:
                    check(x == y, where)
            check(largest <= UNIT_TOLERANCE, where)
            if largest:
                self.off_by_one[ta[0]] += 1
            if ta[0] == "MeasureText":
                face = self.faces.get(ta[1], (ta[1], 0, "the surface's own"))
                row = self.measured[face]
                row[0] += 1
                if largest:
                    row[1] += 1
                    row[2] = max(row[2], largest)

    def report(self, families):
        print(f"{self.lines} calls compared, {self.numbers} numbers;"
              f" within {UNIT_TOLERANCE} unit, {sum(self.off_by_one.values())} calls not equal")
        for call, count in sorted(self.off_by_one.items()):
            print(f"  {call}: {count} calls one unit apart")
        print("measurements by face and size, GDI against FreeType:")
        for (face, _, size), (measures, count, largest) in sorted(self.measured.items()):
            family = families.get(face, face)
            differ = f"{count} differ, by up to {largest} unit" if count else "all equal"
            print(f"  {face} ({family}), {size}: {measures} measurements, {differ}")


def first_difference(gdi, pdf):
    for number, (a, b) in enumerate(zip(gdi, pdf), 1):
        if a != b:
            return f"  first difference, call {number}:\n  GDI: {a}\n  PDF: {b}"
    return "  one log ends early"


def replacements(source):
    """The installed family behind each face the sheets name."""
    path = os.path.join(source, "tools", "wine_fonts", "font_replacements.tsv")
    with open(path, encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f if not line.startswith("#")]
    return {row[0]: row[1] for row in rows if len(row) == 2}


def compare_logs(gdi_log, pdf_log, families):
    gdi, pdf = cases(gdi_log), cases(pdf_log)
    check([n for n, _ in gdi] == [n for n, _ in pdf], "the two logs hold different cases")
    comparison = Comparison()
    for (name, a), (_, b) in zip(gdi, pdf):
        comparison.compare(name, a, b)
    print(f"{len(gdi)} cases")
    comparison.report(families)
    return [name for name, _ in gdi if name.endswith("| printed")]


def ink_rows(page):
    """Each row's ink as the bits of an int (bit x set: pixel x is dark)."""
    table = bytes(0x31 if v < 128 else 0x30 for v in range(256))
    rows = []
    for y in range(page.height):
        row = page.pixels[y * page.width:(y + 1) * page.width].translate(table)
        rows.append(int(row[::-1], 2))
    return rows


def unmatched(rows, other):
    """Ink of rows with no ink of other within one pixel, and all ink of rows."""
    lost = total = 0
    for y, row in enumerate(rows):
        if not row:
            continue
        near = 0
        for line in other[max(0, y - 1):y + 2]:
            near |= line | line << 1 | line >> 1
        total += bin(row).count("1")
        lost += bin(row & ~near).count("1")
    return lost, total


def as_pdf(ps, out_dir, number):
    """The spooled document as a PDF, as the printed path gives it to users
    (tools/spool/collect.py), a page across turned upright."""
    pdf = os.path.join(out_dir, f"printed-{number}.pdf")
    subprocess.run(["ps2pdf", ps, pdf], check=True)
    return pdf


def compare_pages(printed, pdf, names, out_dir):
    check(len(printed) == len(names),
          f"{len(printed)} documents spooled for {len(names)} printed cases")
    worst = 0.0
    for number, (ps, name) in enumerate(zip(printed, names), 1):
        printed_pdf = as_pdf(ps, out_dir, number)
        gdi_page = spool.Page(printed_pdf, page=1, dpi=DPI)
        pdf_page = spool.Page(pdf, page=number, dpi=DPI)
        check((gdi_page.width, gdi_page.height) == (pdf_page.width, pdf_page.height),
              f"{name}: pages of different sizes")
        a, b = ink_rows(gdi_page), ink_rows(pdf_page)
        lost_a, ink_a = unmatched(a, b)
        lost_b, ink_b = unmatched(b, a)
        check(ink_a > 1000 and ink_b > 1000, f"{name}: a page with hardly any ink")
        share = max(lost_a / ink_a, lost_b / ink_b)
        worst = max(worst, share)
        print(f"{name}: ink {ink_a} / {ink_b} pixels, unmatched {lost_a} / {lost_b}"
              f" ({share:.4%})")
        if share > PIXEL_TOLERANCE:
            spool.render_png(printed_pdf, os.path.join(out_dir, f"gdi-{number}"), dpi=DPI)
            spool.render_png(pdf, os.path.join(out_dir, f"pdf-{number}"), dpi=DPI,
                             first=number, last=number)
        check(share <= PIXEL_TOLERANCE,
              f"{name}: {share:.4%} of the ink differs, more than {PIXEL_TOLERANCE:.2%}"
              f" (pages in {out_dir})")
    print(f"{len(names)} pages alike within {PIXEL_TOLERANCE:.2%}; the most apart: {worst:.4%}")


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


def main(source, build, native, out_dir):
    os.makedirs(out_dir, exist_ok=True)
    gdi_log = os.path.join(out_dir, "gdi.log")
    pdf_log = os.path.join(out_dir, "pdf.log")
    pdf = os.path.join(out_dir, "pages.pdf")
    font = os.path.join(out_dir, "built.ttf")
    glyphs = os.path.join(source, "tests", "windows", "fixtures", "first.vec")
    subprocess.run([os.path.join(native, "tests", "op_layout_log_pdf"), glyphs, font, pdf_log, pdf],
                   check=True)

    run_dir = os.environ.get("OP_RUN_DIR", os.path.join(build, "wine", "run"))
    spool_dir = os.path.join(run_dir, "spool")
    before = set(spool.documents(spool_dir))
    subprocess.run([os.path.join(source, "scripts", "wine-run.sh"), build,
                    os.path.join(build, "bin", "op_layout_log_gdi.exe"),
                    windows_path(font), windows_path(gdi_log)], check=True, timeout=600)
    families = replacements(source)
    families["LayoutBuilt"] = "built from first.vec as a job builds it"
    names = compare_logs(gdi_log, pdf_log, families)
    # The port hands a document on once the driver has written all of it.
    for _ in range(300):
        printed = [p for p in spool.documents(spool_dir) if p not in before]
        if len(printed) >= len(names):
            break
        time.sleep(0.1)
    compare_pages(printed, pdf, names, out_dir)


if __name__ == "__main__":
    main(*sys.argv[1:])
