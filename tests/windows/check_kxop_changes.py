"""kxop proof --changed end to end, as a user runs it (scripts/kxop under
Wine): the contrast sheet of two versions of a font (review/tests/fixtures)
shows exactly the glyphs that changed, read back with Ghostscript, after
kxop changes' summary; with no change it prints nothing and says so.

usage: check_kxop_changes.py SOURCE_DIR BUILD_DIR NATIVE_BUILD_DIR OUT_DIR
"""
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_kxop_proof import Kxop, check, labelled_codes, text_of  # noqa: E402

# The fixtures' new version: a contour added to 唉, a corner of 埃 moved by one unit.
CHANGED = {0x5509, 0x57C3}
FONTS = ("old.ttf", "new.ttf", "versions.ttc")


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
                   "--dpi", "50")
        what = f"{new}: status {run.returncode}\n{run.stdout}{run.stderr}"
        check(run.returncode == 0, what)
        check("changed: 2: 5509 57C3\n" in run.stdout and "only in OLD: 1: 764C\n" in run.stdout,
              what)
        documents = [line for line in run.stdout.splitlines() if line.endswith(".pdf")]
        check(len(documents) == 1, what)
        got = labelled_codes(text_of(documents[0]))
        check(got == CHANGED, f"{new}: the sheet shows {sorted(map(hex, got))}\n{what}")
        print(f"proof --changed of {os.path.basename(new)}: the sheet shows exactly the changed codes")

    folder = os.path.join(out, "changes", "none")
    shutil.rmtree(folder, ignore_errors=True)
    run = kxop("proof", mine["old.ttf"], "--ref", mine["versions.ttc"], "--changed", "--out", folder)
    what = f"no change: status {run.returncode}\n{run.stdout}{run.stderr}"
    check(run.returncode == 0 and "changed: 0\n" in run.stdout, what)
    check("no glyph changed" in run.stderr and ".pdf" not in run.stdout, what)
    check(not os.path.exists(folder) or not os.listdir(folder), what)
    print("proof --changed with no change: nothing printed")

    for arguments, message in (([mine["new.ttf"], "--changed"], "--ref OLD"),
                               ([mine["new.ttf"], "--ref", mine["old.ttf"], "--changed", "--kind",
                                 "list"], "prints a contrast sheet")):
        run = kxop("proof", *arguments)
        check(run.returncode == 2 and message in run.stderr,
              f"{arguments}: status {run.returncode}\n{run.stderr}")
    for name in FONTS:
        with open(mine[name], "rb") as copy, open(os.path.join(fixtures, name), "rb") as original:
            check(copy.read() == original.read(), f"{name} changed or went")


if __name__ == "__main__":
    main(*sys.argv[1:5])
