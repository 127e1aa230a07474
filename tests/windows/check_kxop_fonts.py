"""kxop proof of fonts as foundries ship them, end to end under Wine: fonts
that once made the printer driver fault (blank glyphs only, a glyf table past
the end, a CFF reference), a proof split into several jobs, refusals that
come before any glyph is made, a library proof of a font that lacks the
repertoire, a page range past the last page and a bitmap-only font. Every
run leaves nothing in the input and temporary directories, and no dump of
Wine's debugger on stdout.

usage: check_kxop_fonts.py SOURCE_DIR BUILD_DIR NATIVE_BUILD_DIR OUT_DIR
"""
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(__file__))
from check_kxop_proof import Kxop, labelled_codes, text_of, TTF  # noqa: E402

BITMAP_ONLY = "/usr/share/fonts/opentype/terminus/terminus-normal.otb"
TYPE1 = "/usr/share/fonts/type1/urw-base35/P052-Roman.t1"


class Case:
    def __init__(self, what, arguments, status, says=(), documents=None, codes=None, env=None,
                 silent=()):
        self.what, self.arguments, self.status = what, arguments, status
        self.says, self.documents, self.codes = says, documents, codes
        self.env, self.silent = env or {}, silent


def cases(fixtures):
    ttf, otf = f"{fixtures}/proof.ttf", f"{fixtures}/proof.otf"
    variable = os.path.join(fixtures, "..", "..", "..", "suite_libraries", "tests", "fixtures",
                            "variable.ttf")
    return [
        Case("a variable font prints its default instance and says which",
             ["proof", variable, "--kind", "list"], 0, documents=1, codes={0x4E00},
             says=["printing the default instance Regular (others: Thin, Bold, Black"]),
        Case("a variable font's named instance names its glyph files",
             ["proof", variable, "--kind", "list", "--instance", "Black"], 0, documents=1,
             says=["printing the instance Black", "made Proof Variable Black.vecx"]),
        Case("an instance the font does not have is refused before any glyph is made",
             ["proof", variable, "--kind", "list", "--axis", "wght=950"], 1,
             says=["takes wght from 100 to 900, not 950"], silent=["made "], documents=0),
        Case("blank glyphs only print blank cells, with a warning",
             ["proof", f"{fixtures}/blank.ttf", "--kind", "list"], 0,
             says=["all 2 glyphs taken are blank"], documents=1, codes={0x20, 0x3000}),
        Case("a glyf table past the end of the file: blank cells, with a warning",
             ["proof", f"{fixtures}/damaged.ttf", "--kind", "list"], 0,
             says=["all 5 glyphs taken are blank"], documents=1, codes=TTF),
        Case("a PostScript Type 1 font proofs as the glyph maker reads it",
             ["proof", TYPE1, "--kind", "list", "--codes", "41-45"], 0, documents=1,
             says=["made P052 Roman.vecx"], codes=set(range(0x41, 0x46))),
        Case("a CFF reference prints beside the font",
             ["proof", ttf, "--kind", "contrast", "--ref", otf], 0, documents=1, codes=TTF),
        Case("a reference of blank glyphs only prints",
             ["proof", ttf, "--kind", "contrast", "--ref", f"{fixtures}/blank.ttf",
              "--codes", "0020,554A"], 0, documents=1, codes={0x554A}),
        Case("codes beyond one job's share are split into jobs, every label once",
             ["proof", ttf, "--kind", "list"], 0, env={"OUTPUT_PRINT_CODES_PER_JOB": "2"},
             says=["5 codes, more than one built font holds (2): 3 jobs", "job 3 of 3",
                   "Proof TrueType Regular part 3 of 3.vecx"], documents=3, codes=TTF),
        Case("--copies 0 is refused before any glyph is made",
             ["proof", ttf, "--kind", "list", "--copies", "0"], 2,
             says=["--copies takes a number from 1 to 99, not '0'"], silent=["made "]),
        Case("--pages 3-2 is refused before any glyph is made",
             ["proof", ttf, "--kind", "list", "--pages", "3-2"], 2,
             says=["--pages takes FROM-TO"], silent=["made "]),
        Case("a page range past the last page prints nothing and says so",
             ["proof", ttf, "--kind", "list", "--pages", "9-12"], 1,
             says=["--pages 9-12 lies past the last page: nothing printed"], documents=0),
        Case("a library proof says how much of the repertoire the font maps",
             ["proof", ttf, "--kind", "library", "--pages", "1"], 0,
             says=["maps 5 of the 6763 hanzi of the library sheet"], documents=1),
        Case("a library proof of a font that maps none of the repertoire fails",
             ["proof", f"{fixtures}/blank.ttf", "--kind", "library"], 1,
             says=["blank.ttf maps none of the 6763 hanzi"], silent=["made "], documents=0),
        Case("a bitmap-only font is named as such",
             ["proof", BITMAP_ONLY, "--kind", "list"], 1,
             says=["terminus-normal.otb has bitmaps only, no outlines to proof"], documents=0),
        Case("a member a collection does not have names the user's file",
             ["proof", f"{fixtures}/proof.ttc", "--index", "5", "--kind", "list"], 1,
             says=[f"{fixtures}/proof.ttc has 2 members"], silent=[TEMPORARY], documents=0),
    ]


# Where kxop keeps a run's temporary files, which no message should name.
TEMPORARY = os.path.join(tempfile.gettempdir(), "kxop-proof-")


def leftovers(build):
    drive_e = os.path.join(build, "wine", "run", "drive_e")
    return [os.path.join(folder, name) for folder in ("Ftp/PrintFile", "PrinterTmp")
            for name in os.listdir(os.path.join(drive_e, folder))]


def run_case(kxop, case, out, build):
    folder = os.path.join(out, case.what.split(",")[0].replace(" ", "-")[:40])
    shutil.rmtree(folder, ignore_errors=True)
    run = kxop(*case.arguments, "--out", folder, env=case.env)
    faults = []
    if run.returncode != case.status:
        faults.append(f"status {run.returncode}, wanted {case.status}")
    faults += [f"does not say {s!r}" for s in case.says if s not in run.stderr]
    faults += [f"says {s!r}" for s in case.silent if s in run.stderr]
    output = run.stdout + run.stderr
    if "Unhandled" in output or "Register dump" in output or "ended with a fault" in output:
        faults.append("a fault")
    documents = sorted(p for p in run.stdout.split() if p.endswith(".pdf"))
    if case.documents is not None and len(documents) != case.documents:
        faults.append(f"{len(documents)} documents, wanted {case.documents}")
    if case.codes is not None and documents:
        labels = [code for pdf in documents for code in sorted(labelled_codes(text_of(pdf)))]
        if labels != sorted(case.codes):
            faults.append(f"labels {[hex(c) for c in labels]}, wanted each of "
                          f"{sorted(map(hex, case.codes))} once, in code order")
    left = leftovers(build)
    if left:
        faults.append(f"left behind: {left}")
    return [f"{case.what}: {fault}\n{run.stdout}{run.stderr}" for fault in faults]


def main(source, build, native, out):
    os.makedirs(out, exist_ok=True)
    for font in (BITMAP_ONLY, TYPE1):
        if not os.path.isfile(font):
            raise AssertionError(f"{font} is missing: run scripts/install-deps.sh")
    kxop = Kxop(source, build, native, out)
    fixtures = os.path.join(source, "tests", "windows", "fixtures")
    failures = []
    for case in cases(fixtures):
        found = run_case(kxop, case, out, build)
        print(f"{case.what}: {'ok' if not found else 'FAILED'}", flush=True)
        failures += found
    if failures:
        raise AssertionError("\n".join(failures))


if __name__ == "__main__":
    main(*sys.argv[1:5])
