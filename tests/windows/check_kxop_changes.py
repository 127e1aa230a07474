"""kxop proof --changed end to end, as a user runs it (scripts/kxop under
Wine): the contrast sheet of two versions of a font (kxop/review/tests/fixtures)
shows exactly the glyphs that changed, were added or removed, read back with
Ghostscript, after kxop changes' summary, each row's old glyph beside its
new one also when --sort size puts them out of code order; kxop's own sheet
captions each with its kind and degree and magnifies a one-unit move to
millimetres; --context sets each changed glyph, old and new, in a line of its
neighbours or of a sample text on a text sheet, a line of its own each; with
no change it prints nothing and says so.

usage: check_kxop_changes.py SOURCE_DIR BUILD_DIR NATIVE_BUILD_DIR OUT_DIR
"""
import html
import os
import re
import shutil
import subprocess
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
# The revisions' codes: the first 17 GB 2312 hanzi, of either version.
REVISION_CODES = sorted(ord(bytes([0xB0, 0xA1 + i]).decode("gb2312")) for i in range(17))
REACH = 5  # neighbours either side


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
    magnified. The summary's codes and changes, in its order."""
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
    return re.findall(r"^([0-9A-F]{4,}): (.+)$", run.stdout, re.MULTILINE)


def expected_line(code, text):
    """The codes of code's line of context and its place, as documented: in
    the first line of the text that holds it (characters neither version
    maps left out), else among the revisions' codes around it."""
    for line in text.splitlines():
        if chr(code) in line:
            codes = [ord(c) for c in line if ord(c) in REVISION_CODES]
            break
    else:
        codes = REVISION_CODES
    at = codes.index(code)
    first = max(0, at - REACH)
    return codes[first:at + REACH + 1], at - first


def printed_lines(chars):
    """The glyph cells of each printed line of a text sheet, in order."""
    lines, base = [], None
    for size, (left, _, _, bottom) in proof_glyphs(chars):
        if bottom != base:
            lines.append([])
        base = bottom
        lines[-1].append((left, int(bottom - size), left + int(size), int(bottom + size / 4)))
    return lines


def check_context(kxop, mine, out, summary_codes):
    """Each changed, added and removed code on a line of its old version and
    one of its new, in the summary's order: the lines break where each
    begins although their codes repeat, the columns of both versions hold
    the same codes (unchanged ones print alike), the changed glyph is each
    version's own (the swap's old glyph is its partner's new one, an added
    glyph's old cell and a removed one's new cell are empty)."""
    folder = os.path.join(out, "changes", "context")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    hanzi = [chr(code) for code in REVISION_CODES]
    # A line of the text holds two changed codes among characters neither
    # version maps; the added code stands alone on its line.
    added = next(code for code, change in summary_codes if change.startswith("added"))
    text = f"这是{chr(ONE_UNIT)}的{hanzi[8]}{chr(SWAP[0])}字。\n新{chr(added)}\n"
    sample = os.path.join(folder, "sample text.txt")
    with open(sample, "w", encoding="utf-8") as file:
        file.write(text)
    run = kxop("proof", mine["revision-2.ttf"], "--ref", mine["revision-1.ttf"], "--changed",
               "--context", "--text", sample, "--sort", "size", "--out", folder, "--dpi", "50",
               timeout=TIMEOUT)
    what = f"context: status {run.returncode}\n{run.stdout}{run.stderr}"
    check(run.returncode == 0, what)
    documents = [line for line in run.stdout.splitlines() if line.endswith(".pdf")]
    check(len(documents) == 3, what)
    pdf = documents[2]
    lines = printed_lines(text_of(pdf))
    expected = [(code, change) + expected_line(code, text) for code, change in summary_codes]
    lengths = [len(codes) for _, _, codes, _ in expected for _version in ("old", "new")]
    check([len(line) for line in lines] == lengths,
          f"the text sheet's lines hold {[len(line) for line in lines]} glyphs, not "
          f"{[(hex(code), len(codes)) for code, _, codes, _ in expected]}\n{what}")
    check(expected[[c for c, _, _, _ in expected].index(ONE_UNIT)][2][:3] ==
          [ONE_UNIT, ord(hanzi[8]), SWAP[0]], f"{ONE_UNIT:X} is not set in the text's line")

    page = spool.Page(pdf, dpi=200)
    scale = page.dpi / 72

    def inked(cell):
        return page.ink(*(round(v * scale) for v in cell)) > 20

    changed = {code for code, _ in summary_codes}
    cells = {}
    for n, (code, change, codes, at) in enumerate(expected):
        old, new = lines[2 * n], lines[2 * n + 1]
        cells[code] = old[at], new[at]
        for column, neighbour in enumerate(codes):
            if neighbour not in changed:
                differing = cell_difference(page, old[column], new[column])
                check(differing < 40, f"{code:X}'s lines: {neighbour:X} prints differently old "
                                      f"and new ({differing} pixels): the columns differ")
        check(inked(old[at]) != change.startswith("added") and
              inked(new[at]) != change.startswith("removed"),
              f"{code:X} ({change}): its cells are not its old and new glyph")
    swapped = cell_difference(page, cells[SWAP[0]][0], cells[SWAP[1]][1])
    apart = cell_difference(page, cells[SWAP[0]][0], cells[SWAP[0]][1])
    check(swapped * 10 < apart, f"{SWAP[0]:X}'s old line does not hold its old glyph: "
                                f"{swapped} and {apart} pixels differ")
    print("proof --changed --context: each changed glyph on a line of its old and one of its new "
          "version, among its neighbours or in the sample text")


def main(source, build, native, out):
    fixtures = os.path.join(source, "kxop", "review", "tests", "fixtures")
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

    summary = check_revisions(kxop, mine, out)
    check_context(kxop, mine, out, [(int(code, 16), change) for code, change in summary])

    # Without --through-dll too: kxop.exe prints kxop's own sheet.
    folder = os.path.join(out, "changes", "default path")
    shutil.rmtree(folder, ignore_errors=True)
    run = subprocess.run([kxop.script, "proof", mine["new.ttf"], "--ref", mine["old.ttf"],
                          "--changed", "--out", folder, "--dpi", "50"], cwd=out, env=kxop.env,
                         capture_output=True, text=True, timeout=TIMEOUT)
    what = f"default path: status {run.returncode}\n{run.stdout}{run.stderr}"
    check(run.returncode == 0 and "changed: 2: 5509 57C3\n" in run.stdout, what)
    check(len([line for line in run.stdout.splitlines() if line.endswith(".pdf")]) == 2, what)
    print("proof --changed without --through-dll: the same two documents")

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
