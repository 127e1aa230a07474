"""kxop proof --changed end to end, as a user runs it (scripts/kxop under
Wine): the contrast sheet of two versions of a font (review/tests/fixtures)
shows exactly the glyphs that changed, were added or removed, read back with
Ghostscript, after kxop changes' summary, each row's old glyph beside its
new one also when --sort size puts them out of code order; kxop's own sheet
captions each with its kind and degree and magnifies a one-unit move to
millimetres; with no change it prints nothing and says so.

usage: check_kxop_changes.py SOURCE_DIR BUILD_DIR NATIVE_BUILD_DIR OUT_DIR
"""
import html
import os
import re
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_kxop_proof import Kxop, check, labelled_codes, proof_glyphs, text_of  # noqa: E402
import spool  # noqa: E402

# The fixtures' new version: a contour added to 唉, a corner of 埃 moved by one
# unit; a glyph removed (癌) and one added.
CHANGED = {0x5509, 0x57C3}
FONTS = ("old.ttf", "new.ttf", "versions.ttc", "revision-1.ttf", "revision-2.ttf")
# The revisions' edits whose two versions draw alike (advance only, vertical
# origin only) and the swap, by their codes.
DRAWN_ALIKE = (0x963F, 0x827E)
SWAP = (0x54CE, 0x6328)
ONE_UNIT = 0x54C0
TIMEOUT = 300


def rows_of(chars):
    """The contrast sheet's rows: each row's code, its old and its new cell
    (boxes in points: left, top, right, bottom)."""
    labels = {}
    for font, size, box, c in chars:
        if font and not re.fullmatch(r"(\w+\+)?\d+", font):
            labels.setdefault(box[1], []).append((box[0], c))
    glyphs = {}
    for size, (left, _, right, base) in proof_glyphs(chars):
        glyphs.setdefault(base, []).append((left, int(base - size), left + int(size),
                                            int(base + size / 4)))
    rows = {}
    for base, cells in glyphs.items():
        label = min(labels.items(), key=lambda item: abs(item[0] - base))[1]
        code = re.search(r"[0-9A-F]{5}", "".join(c for _, c in sorted(label)))
        if code and len(cells) == 2:
            rows[int(code.group(0), 16)] = sorted(cells)
    return rows


def cell_difference(page, a, b):
    """Pixels inked in one cell and not in the other, the other moved by up
    to two pixels each way to where they agree best: the sheet may set a
    glyph a fraction of a pixel from where its old version stands."""
    scale = page.dpi / 72
    (l1, t1, r1, b1), (l2, t2, _, _) = ((round(v * scale) for v in a), (round(v * scale) for v in b))

    def inked(x, y):
        return page.pixels[y * page.width + x] < 128

    return min(sum(inked(l1 + x, t1 + y) != inked(l2 + x + dx, t2 + y + dy)
                   for y in range(b1 - t1) for x in range(r1 - l1))
               for dx in range(-2, 3) for dy in range(-2, 3))


def check_revisions(kxop, mine, out):
    """Every changed, added and removed code on both sheets, rows paired by
    code out of code order, captions with kind and degree, a one-unit move
    magnified."""
    folder = os.path.join(out, "changes", "revisions")
    shutil.rmtree(folder, ignore_errors=True)
    run = kxop("proof", mine["revision-2.ttf"], "--ref", mine["revision-1.ttf"], "--changed",
               "--sort", "size", "--out", folder, "--dpi", "50", timeout=TIMEOUT)
    what = f"revisions: status {run.returncode}\n{run.stdout}{run.stderr}"
    check(run.returncode == 0, what)
    summary = dict(re.findall(r"^([0-9A-F]{4,}): (.+)$", run.stdout, re.MULTILINE))
    codes = {int(code, 16) for code in summary}
    check(len(codes) == 13, what)
    documents = [line for line in run.stdout.splitlines() if line.endswith(".pdf")]
    check(len(documents) == 2, what)
    contrast, sheet = documents
    chars = text_of(contrast)
    got = labelled_codes(chars)
    check(got == codes, f"the contrast sheet shows {sorted(map(hex, got))}\n{what}")
    rows = rows_of(chars)
    page = spool.Page(contrast, dpi=200)
    for code in DRAWN_ALIKE:
        old, new = rows[code]
        differing = cell_difference(page, old, new)
        check(differing < 40, f"{code:X}: the old cell is not its old glyph ({differing} pixels)")
    swapped = cell_difference(page, rows[SWAP[0]][0], rows[SWAP[1]][1])
    apart = cell_difference(page, rows[SWAP[0]][0], rows[SWAP[0]][1])
    check(swapped * 10 < apart, f"{SWAP[0]:X}: its old glyph is not 6328's new one: "
                                f"{swapped} and {apart} pixels differ")
    print("proof --changed of the revisions: every code on the contrast sheet, rows paired")

    text = html.unescape("".join(c for _, _, _, c in text_of(sheet)))
    for code, change in summary.items():
        check(f"U+{code} {change}" in text, f"the sheet has no caption U+{code} {change}\n{text}")
    magnified = re.search(r"U\+" + f"{ONE_UNIT:04X}" + r" .*?(\d+) units across", text)
    check(magnified and int(magnified.group(1)) <= 16, f"no magnified one-unit move\n{text}")
    print("kxop's sheet: every change captioned with its kind and degree, a one-unit move "
          "magnified to 1/16 of its cell")


def main(source, build, native, out):
    fixtures = os.path.join(source, "review", "tests", "fixtures")
    user = os.path.join(out, "user fonts")
    shutil.rmtree(user, ignore_errors=True)
    os.makedirs(user)
    for name in FONTS:
        shutil.copy(os.path.join(fixtures, name), user)
    kxop = Kxop(source, build, native, out)
    mine = {name: os.path.join(user, name) for name in FONTS}

    for new, options in ((mine["new.ttf"], []), (mine["versions.ttc"], ["--index", "1"])):
        folder = os.path.join(out, "changes", os.path.basename(new))
        shutil.rmtree(folder, ignore_errors=True)
        run = kxop("proof", new, "--ref", mine["old.ttf"], "--changed", *options, "--out", folder,
                   "--dpi", "50", timeout=TIMEOUT)
        what = f"{new}: status {run.returncode}\n{run.stdout}{run.stderr}"
        check(run.returncode == 0, what)
        check("changed: 2: 5509 57C3\n" in run.stdout and "only in OLD: 1: 764C\n" in run.stdout,
              what)
        # The contrast sheet, then kxop's own sheet.
        documents = [line for line in run.stdout.splitlines() if line.endswith(".pdf")]
        check(len(documents) == 2, what)
        listed = {int(code, 16) for code in re.findall(r"^([0-9A-F]{4,}): ", run.stdout, re.M)}
        check(CHANGED < listed and 0x764C in listed, what)
        got = labelled_codes(text_of(documents[0]))
        check(got == listed, f"{new}: the sheet shows {sorted(map(hex, got))}\n{what}")
        print(f"proof --changed of {os.path.basename(new)}: the sheet shows exactly the changed, "
              "added and removed codes")

    check_revisions(kxop, mine, out)

    folder = os.path.join(out, "changes", "none")
    shutil.rmtree(folder, ignore_errors=True)
    run = kxop("proof", mine["old.ttf"], "--ref", mine["versions.ttc"], "--changed", "--out", folder,
               timeout=TIMEOUT)
    what = f"no change: status {run.returncode}\n{run.stdout}{run.stderr}"
    check(run.returncode == 0 and "changed: 0\n" in run.stdout, what)
    check("no glyph changed" in run.stderr and ".pdf" not in run.stdout, what)
    check(not os.path.exists(folder) or not os.listdir(folder), what)
    print("proof --changed with no change: nothing printed")

    for arguments, message in (([mine["new.ttf"], "--changed"], "--ref OLD"),
                               ([mine["new.ttf"], "--ref", mine["old.ttf"], "--changed", "--kind",
                                 "list"], "prints a contrast sheet")):
        run = kxop("proof", *arguments, timeout=TIMEOUT)
        check(run.returncode == 2 and message in run.stderr,
              f"{arguments}: status {run.returncode}\n{run.stderr}")
    for name in FONTS:
        with open(mine[name], "rb") as copy, open(os.path.join(fixtures, name), "rb") as original:
            check(copy.read() == original.read(), f"{name} changed or went")


if __name__ == "__main__":
    main(*sys.argv[1:5])
