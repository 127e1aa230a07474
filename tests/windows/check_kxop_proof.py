"""kxop proof end to end, as a user runs it (scripts/kxop under Wine): a
TrueType font, a CFF OpenType font and a member of a collection, for every
kind of sheet, with code ranges, all and a code list file. Each PDF is read
back with Ghostscript: its pages carry the codes asked for (those the font
has), and the user's fonts are still there afterwards. A landscape proof's
PNG stands upright.

usage: check_kxop_proof.py SOURCE_DIR BUILD_DIR NATIVE_BUILD_DIR OUT_DIR
"""
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "spool"))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
import spool  # noqa: E402
from png_image import PngImage  # noqa: E402

# The codes of the fixture fonts (tests/windows/fixtures/make_proof_fonts.sh),
# in GB 2312 order: 啊阿埃挨哎 / 唉哀皑癌 / member 1: 碍爱隘鞍.
TTF = {0x554A, 0x963F, 0x57C3, 0x6328, 0x54CE}
OTF = {0x5509, 0x54C0, 0x7691, 0x764C}
TTC_1 = {0x788D, 0x7231, 0x9698, 0x978D}
GB2312_START = [0x554A, 0x963F, 0x57C3, 0x6328, 0x54CE, 0x5509, 0x54C0, 0x7691, 0x764C, 0x853C,
                0x77EE, 0x827E, 0x788D, 0x7231, 0x9698, 0x978D]

RANGES = "54C0-54CE,554A,963F,7231,788D-7900,764C"
CODE_FILE = "啊哀爱\n碍\n"  # 554A 54C0 7231 788D, saved with a signature
ASKED = {"ranges": {0x54C0, 0x54CE, 0x554A, 0x963F, 0x7231, 0x764C} | set(range(0x788D, 0x7901)),
         "all": None, "file": {0x554A, 0x54C0, 0x7231, 0x788D}}

# kind, --codes, further options
CASES = [
    ("bold-and-thin", "ranges", []),
    ("list", "all", []),
    ("contrast", "file", ["--ref", "proof.ttf"]),
    ("text", "ranges", ["--copies", "2"]),
    ("library", "all", ["--pages", "1"]),
    ("multi-contrast", "file", []),
]


def check(condition, what):
    if not condition:
        raise AssertionError(what)


class Kxop:
    def __init__(self, source, build, native, work):
        self.script = os.path.join(source, "scripts", "kxop")
        self.env = dict(os.environ, OUTPUT_PRINT_BUILD=build, OUTPUT_PRINT_NATIVE_BUILD=native)
        self.work = work

    def __call__(self, *arguments, env=None, timeout=None):
        # These tests prove the printed path: proofs through the DLL under Wine.
        if arguments[:1] == ("proof",):
            arguments = (*arguments, "--through-dll")
        return subprocess.run([self.script, *arguments], cwd=self.work, timeout=timeout,
                              env=dict(self.env, **(env or {})), capture_output=True, text=True)


def text_of(pdf):
    """Each character Ghostscript finds, with the font that drew it and its
    box in points from the page's top left."""
    run = subprocess.run(["gs", "-q", "-dBATCH", "-dNOPAUSE", "-dSAFER", "-sDEVICE=txtwrite",
                          "-dTextFormat=0", "-sOutputFile=-", pdf], check=True, capture_output=True)
    chars, font = [], None
    for line in run.stdout.decode("utf-8", "replace").splitlines():
        span = re.match(r'<span .*font="([^"]*)" size="([\d.]+)"', line)
        if span:
            font, size = span.group(1), float(span.group(2))
            chars.append((None, 0, [0, 0, 0, 0], " "))  # spans stand apart
        char = re.match(r'<char bbox="(\d+) (\d+) (\d+) (\d+)" c="([^"]*)"', line)
        if char:
            chars.append((font, size, [int(v) for v in char.groups()[:4]], char.group(5)))
    return chars


def labelled_codes(chars):
    """The codes the sheet labels in five hexadecimal digits."""
    text = "".join(c for _, _, _, c in chars) + " "
    return {int(code, 16) for code in re.findall(r"(?<![0-9A-F])[0-9A-F]{5}(?![0-9A-F])", text)}


def proof_glyphs(chars):
    """The characters drawn in a font the job built, named by its time stamp."""
    return [(size, box) for font, size, box, _ in chars
            if font and re.fullmatch(r"(\w+\+)?\d+", font)]


def expected(font_codes, asked):
    return font_codes if asked is None else font_codes & asked


def check_documents(kind, codes, documents, written):
    per_font = [expected(TTF, ASKED[codes]), expected(OTF, ASKED[codes]),
                expected(TTC_1, ASKED[codes])]
    if kind == "multi-contrast":
        check(len(documents) == 1, f"{kind}: one sheet of all fonts, got {documents}")
        union = set().union(*per_font)
        got = labelled_codes(text_of(documents[0]))
        check(got == union, f"{kind}: codes {sorted(map(hex, got))}, not {sorted(map(hex, union))}")
        return
    copies = 2 if kind == "text" else 1
    check(len(documents) == 3 * copies, f"{kind}: {len(documents)} documents")
    for n, pdf in enumerate(documents):
        font_codes = per_font[n // copies]
        chars = text_of(pdf)
        if kind == "text":
            # Running text without codes: one glyph a code, in the proof's font.
            check(len(proof_glyphs(chars)) == len(font_codes), f"{pdf}: {len(proof_glyphs(chars))}")
        elif kind == "library":
            pages = [p for p in written if p.startswith(pdf[:-4] + "-")]
            check(len(pages) == 1, f"{pdf}: one page asked for, {pages}")
            check_library_cells(pdf, chars, font_codes)
        else:
            got = labelled_codes(chars)
            check(got == font_codes, f"{pdf}: codes {sorted(map(hex, got))}, "
                                     f"not {sorted(map(hex, font_codes))}")


def check_library_cells(pdf, chars, font_codes):
    """The library sheet shows GB 2312 in order: ink in the cells of the
    font's own codes, none in the cells of the others."""
    page = spool.Page(pdf, page=1, dpi=72)
    glyphs = proof_glyphs(chars)
    for code, (size, (left, _, right, base)) in zip(GB2312_START, glyphs):
        # Below the header's rule, which runs just above the first row.
        ink = page.ink(left, int(base - 0.75 * size), left + int(size), int(base + size / 4))
        check((ink > 10) == (code in font_codes), f"{pdf}: cell of {code:X} has ink {ink}")


def run_proofs(kxop, fixtures, user, out):
    fonts = [os.path.join(user, name) for name in ("proof.ttf", "proof.otf", "proof.ttc")]
    with open(os.path.join(user, "codes.txt"), "w", encoding="utf-8-sig") as f:
        f.write(CODE_FILE)
    selections = {"ranges": RANGES, "all": "all", "file": os.path.join(user, "codes.txt")}
    for kind, codes, options in CASES:
        folder = os.path.join(out, kind)
        shutil.rmtree(folder, ignore_errors=True)
        options = [os.path.join(user, o) if o.startswith("proof.") else o for o in options]
        run = kxop("proof", *fonts, "--kind", kind, "--index=1", "--codes", selections[codes],
                   *options, "--out", folder, "--dpi", "50")
        check(run.returncode == 0, f"{kind}: status {run.returncode}\n{run.stdout}{run.stderr}")
        written = [line for line in run.stdout.splitlines() if line.endswith((".pdf", ".png"))]
        documents = [p for p in written if p.endswith(".pdf")]
        check(all(os.path.exists(p) for p in written) and written, f"{kind}: {run.stdout}")
        check(sorted(os.listdir(folder)) == sorted(os.path.basename(p) for p in written),
              f"{kind}: {os.listdir(folder)} against what it printed\n{run.stdout}")
        check(run.stderr.count("spooled ") == len(documents), f"{kind}: progress\n{run.stderr}")
        if codes != "all":  # every font lacks some of the codes asked for, and says which
            check(run.stderr.count("has no glyph for") == 3, f"{kind}: warnings\n{run.stderr}")
        check_documents(kind, codes, documents, written)
        for font in fonts:
            with open(font, "rb") as mine, open(os.path.join(fixtures, os.path.basename(font)),
                                                  "rb") as original:
                check(mine.read() == original.read(), f"{kind}: {font} changed or went")
        print(f"proof {kind} with {codes}: {len(documents)} document(s) ok")


def check_landscape(kxop, user, out):
    folder = os.path.join(out, "landscape")
    shutil.rmtree(folder, ignore_errors=True)
    run = kxop("proof", os.path.join(user, "proof.ttf"), "--kind", "list", "--landscape",
               "--out", folder, "--dpi", "40")
    check(run.returncode == 0, f"landscape: {run.stdout}{run.stderr}")
    png = PngImage(next(p for p in run.stdout.split() if p.endswith(".png")))
    check(png.width > png.height, f"landscape PNG {png.width}x{png.height}")
    # Upright: the header's rule runs across the top of the picture.
    left, top, right, bottom = png.ink_box()
    check(right - left > 0.8 * png.width and top < 0.1 * png.height,
          f"landscape ink {png.ink_box()} in {png.width}x{png.height}")
    print("landscape proof upright ok")


def main(source, build, native, out):
    os.makedirs(out, exist_ok=True)
    fixtures = os.path.join(source, "tests", "windows", "fixtures")
    user = os.path.join(out, "user fonts")  # a blank in the path, as users have
    shutil.rmtree(user, ignore_errors=True)
    os.makedirs(user)
    for name in ("proof.ttf", "proof.otf", "proof.ttc"):
        shutil.copy(os.path.join(fixtures, name), user)
    kxop = Kxop(source, build, native, out)
    run_proofs(kxop, fixtures, user, out)
    check_landscape(kxop, user, out)
    drive_e = os.path.join(build, "wine", "run", "drive_e")
    for folder in ("Ftp/PrintFile", "PrinterTmp"):
        left = os.listdir(os.path.join(drive_e, folder))
        check(not left, f"left in {folder}: {left}")


if __name__ == "__main__":
    main(*sys.argv[1:5])
