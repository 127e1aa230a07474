"""scripts/bench.sh proof: kxop proof natively and through the DLL, beside
fntsample and FontForge when they are installed, on the same font and codes
(FontForge's font display always shows the whole font),
in one run with the sides taking turns (every other round in the reverse
order), fastest of the rounds after a warm-up; ratios against the floor
measured in the same run (FreeType drawing the same glyphs once).

Rows: the first N codes the font maps, CJK first, as a proof of a hanzi font
would take them, for each N of --codes, and the whole font in its own order. The native proof
is also split into its stages, each timed on its own in the same rounds:
the glyph maker making the proof's glyph file, kxop_pdf printing that file
(the job: fonts built, sheets drawn, the PDF written), and the rest, the
wrapper (Python, the checks, the maker's look at the font).

usage: proof_benchmark.py NATIVE_BUILD WIN32_BUILD WORK [--font F] [--index N]
       [--codes N ...] [--dll-codes N ...] [--rounds N]
"""
import argparse
import os
import shutil
import subprocess
import sys
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
# The most codes one job's built font holds, as kxop proof splits them.
CODES_PER_JOB = 0xD800 - 0x4E00
FLOOR = "floor"
NATIVE = "native"
MAKER = "maker"
KXOP_PDF = "kxop_pdf"
DLL = "through the DLL"


def mapped_codes(native, font, index):
    """Every code the font maps, in its order, as a proof of all takes them."""
    run = subprocess.run([os.path.join(native, "suite_libraries", "glyph_maker"), "--list",
                          "--index", str(index), font, "all"], capture_output=True, text=True,
                         check=True)
    return [int(word, 16) for word in run.stdout.split()]


class Row:
    """One font and code list: its files and the commands of every side."""

    def __init__(self, args, codes, whole, work):
        self.count, self.whole = len(codes), whole
        name = "all" if whole else str(len(codes))
        self.codes_file = os.path.join(work, f"codes-{name}.txt")
        with open(self.codes_file, "w") as out:
            out.write("".join(f"{c:04X}\n" for c in codes))
        self.first, self.last = min(codes), max(codes)
        # A glyph file per job, as kxop proof makes them.
        self.parts = []
        for number, start in enumerate(range(0, len(codes), CODES_PER_JOB)):
            part = os.path.join(work, f"codes-{name}-{number}.txt")
            with open(part, "w") as out:
                out.write("".join(f"{c:04X}\n" for c in codes[start:start + CODES_PER_JOB]))
            self.parts.append((part, os.path.join(work, f"glyphs-{name}-{number}.vecx")))
        self.sides = self.commands(args, work)

    def commands(self, args, work):
        maker = os.path.join(args.native, "suite_libraries", "glyph_maker")
        selection = [] if self.whole else ["--codes", self.codes_file]
        kxop = [os.path.join(ROOT, "scripts", "kxop"), "proof", args.font, "--index",
                str(args.index), "--kind", "list", "--out", os.path.join(work, "out")] + selection
        jobs = []
        for _, glyphs in self.parts:
            jobs += (["--and"] if jobs else []) + ["proof", glyphs, "--kind", "list"]
        # Each side is a list of commands, run one after the other.
        sides = {
            FLOOR: [[os.path.join(args.native, "bench", "op_proof_floor"), args.font,
                     str(args.index), self.codes_file]],
            NATIVE: [kxop],
            MAKER: [[maker, "--index", str(args.index), "--codes-file", part, "--", args.font,
                     glyphs] for part, glyphs in self.parts],
            KXOP_PDF: [[os.path.join(args.native, "kxop", "pdf", "kxop_pdf"), "--pdf",
                        os.path.join(work, "stage.pdf"), "--title", "stage"] + jobs],
        }
        if self.count in args.dll_codes and not self.whole:
            sides[DLL] = [kxop + ["--through-dll"]]
        if shutil.which("fntsample"):
            chart = [] if self.whole else ["-i", f"0x{self.first:X}-0x{self.last:X}"]
            sides["fntsample"] = [["fntsample", "-f", args.font, "-n", str(args.index), "-o",
                                   os.path.join(work, "fntsample.pdf")] + chart]
        if shutil.which("fontforge"):
            # Its font display is of the whole font, whatever is selected.
            script = ("import fontforge, sys\n"
                      "f = fontforge.open(sys.argv[1])\n"
                      "fontforge.printSetup('pdf-file')\n"
                      "f.printSample('fontdisplay', 24, '', sys.argv[2])\n")
            member = args.font + (f"({args.index})" if args.font.endswith((".ttc", ".otc"))
                                  else "")
            sides["FontForge"] = [["fontforge", "-quiet", "-lang=py", "-c", script, member,
                                   os.path.join(work, "fontforge.pdf")]]
        return sides


def timed(commands, env):
    start = time.perf_counter()
    for command in commands:
        run = subprocess.run(command, env=env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.PIPE, text=True)
        if run.returncode != 0:
            sys.stderr.write(f"{command[0]} failed:\n{run.stderr[-2000:]}")
            return None
    return time.perf_counter() - start


def measure(rows, rounds, env):
    """The fastest time of every side of every row, the rounds taking turns
    over all of them: one warm-up, then the rounds, every other reversed."""
    turns = [(row, side) for row in rows for side in row.sides]
    for row in rows:  # the glyph files kxop_pdf's stage prints
        if timed(row.sides[MAKER], env) is None:
            raise SystemExit(1)
    best, failed = {}, False
    for number in range(rounds + 1):
        for row, side in (turns if number % 2 == 0 else reversed(turns)):
            seconds = timed(row.sides[side], env)
            if seconds is None:
                failed = True
            elif number > 0:
                key = (id(row), side)
                best[key] = min(best.get(key, seconds), seconds)
    return best, failed


def cell(seconds, digits=3):
    return "failed" if seconds is None else f"{seconds:.{digits}f}"


def ratio(a, b, digits=2):
    return f"{a / b:.{digits}f}" if a and b else ""


def report(rows, best, args):
    font = f"{os.path.basename(args.font)} #{args.index}"
    dll = any(DLL in row.sides for row in rows)
    peers = [side for side in ("fntsample", "FontForge") if any(side in r.sides for r in rows)]
    print(f"\n### kxop proof of {font}, list sheet, fastest of {args.rounds} warm runs "
          "(seconds)\n")
    header = ["codes", "floor", "kxop native", "× floor", "× fntsample"] + peers
    header += ([DLL, "DLL × fntsample"] if dll else []) + ["native ms per 1,000 more codes"]
    print("| " + " | ".join(header) + " |")
    print("|" + "---:|" * len(header))
    previous = None  # the row above: the growth is what 1,000 more codes cost
    for row in rows:
        get = lambda side: best.get((id(row), side)) if side in row.sides else None  # noqa: E731
        native, floor, peer = get(NATIVE), get(FLOOR), get("fntsample")
        label = f"{row.count:,}" + (" (whole font)" if row.whole else "")
        cells = [label, cell(floor), cell(native), ratio(native, floor, 1), ratio(native, peer)]
        cells += [cell(get(side)) if side in row.sides else "" for side in peers]
        if dll:
            cells += [cell(get(DLL)), ratio(get(DLL), peer)] if DLL in row.sides else ["", ""]
        grown = native and previous and previous[1] and row.count > previous[0]
        cells.append(f"{1e6 * (native - previous[1]) / (row.count - previous[0]):.0f}"
                     if grown else "")
        previous = (row.count, native)
        print("| " + " | ".join(cells) + " |")
    print("\n#### The native proof's stages, each timed on its own (seconds)\n")
    print("| codes | wrapper (Python, checks, font look-ups) | glyph maker | "
          "kxop_pdf (fonts built, sheets, PDF) | whole proof |")
    print("|---:|---:|---:|---:|---:|")
    for row in rows:
        native, maker, pdf = (best.get((id(row), side)) for side in (NATIVE, MAKER, KXOP_PDF))
        wrapper = native - maker - pdf if None not in (native, maker, pdf) else None
        print(f"| {row.count:,} | {cell(wrapper)} | {cell(maker)} | {cell(pdf)} | "
              f"{cell(native)} |")
    print("\nfntsample draws its own chart of the range from the first code to the last "
          "(every code the font maps in it; the whole font in its row); FontForge prints its "
          "font display of the whole font in every row, whatever is selected. The floor is "
          "FreeType loading and rendering each glyph once at the proof's size.")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("native")
    parser.add_argument("win32")
    parser.add_argument("work")
    parser.add_argument("--font", default="/usr/share/fonts/truetype/arphic/ukai.ttc")
    parser.add_argument("--index", type=int, default=0)
    parser.add_argument("--codes", type=int, nargs="+", default=[1, 100, 1000, 7000, 20000])
    parser.add_argument("--dll-codes", type=int, nargs="*", default=[7000],
                        help="the rows also printed through the DLL (it takes long)")
    parser.add_argument("--rounds", type=int, default=3)
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)
    env = dict(os.environ, OUTPUT_PRINT_NATIVE_BUILD=args.native, OUTPUT_PRINT_BUILD=args.win32)
    codes = mapped_codes(args.native, args.font, args.index)
    hanzi_first = [c for c in codes if c >= 0x4E00] + [c for c in codes if c < 0x4E00]
    rows = [Row(args, hanzi_first[:count], False, args.work) for count in args.codes
            if count < len(codes)]
    rows.append(Row(args, codes, True, args.work))
    best, failed = measure(rows, args.rounds, env)
    report(rows, best, args)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
