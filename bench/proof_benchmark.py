"""scripts/bench.sh proof: kxop proof natively and through the DLL, beside
fntsample and FontForge when they are installed, on the same font and codes,
in one run with the sides alternating, fastest of the rounds; ratios against
the floor measured in the same run (FreeType drawing the same glyphs once).

usage: proof_benchmark.py NATIVE_BUILD WIN32_BUILD WORK [--font F] [--index N]
       [--codes N ...] [--rounds N]
"""
import argparse
import os
import shutil
import subprocess
import sys
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))


def mapped_codes(native, font, index, count):
    run = subprocess.run([os.path.join(native, "suite_libraries", "glyph_maker"), "--list",
                          "--index", str(index), font, "all"], capture_output=True, text=True,
                         check=True)
    # CJK first, as a proof of a hanzi font would take them.
    codes = [int(word, 16) for word in run.stdout.split()]
    codes = [c for c in codes if c >= 0x4E00] + [c for c in codes if c < 0x4E00]
    return codes[:count]


def sides(args, codes_file, first, last, work):
    env = dict(os.environ, OUTPUT_PRINT_NATIVE_BUILD=args.native, OUTPUT_PRINT_BUILD=args.win32)
    kxop = [os.path.join(ROOT, "scripts", "kxop"), "proof", args.font, "--index", str(args.index),
            "--kind", "list", "--codes", codes_file, "--out", os.path.join(work, "out")]
    rows = {"floor: FreeType draws the glyphs": ([os.path.join(args.native, "bench",
                                                               "op_proof_floor"), args.font,
                                                  str(args.index), codes_file], env),
            "kxop proof (native PDF)": (kxop, env),
            "kxop proof --through-dll": (kxop + ["--through-dll"], env)}
    if shutil.which("fntsample"):
        rows["fntsample"] = (["fntsample", "-f", args.font, "-n", str(args.index), "-o",
                              os.path.join(work, "fntsample.pdf"), "-i",
                              f"0x{first:X}-0x{last:X}"], env)
    if shutil.which("fontforge"):
        script = ("import fontforge, sys\n"
                  "f = fontforge.open(sys.argv[1])\n"
                  "f.selection.select(('ranges', 'unicode'), int(sys.argv[3], 16), "
                  "int(sys.argv[4], 16))\n"
                  "fontforge.printSetup('pdf-file')\n"
                  "f.printSample('fontdisplay', 24, '', sys.argv[2])\n")
        member = args.font + (f"({args.index})" if args.font.endswith((".ttc", ".otc")) else "")
        rows["FontForge print to PDF"] = (["fontforge", "-quiet", "-lang=py", "-c", script, member,
                                           os.path.join(work, "fontforge.pdf"), f"{first:X}",
                                           f"{last:X}"], env)
    return rows


def timed(command, env):
    start = time.perf_counter()
    run = subprocess.run(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                         text=True)
    seconds = time.perf_counter() - start
    if run.returncode != 0:
        sys.stderr.write(run.stderr[-2000:])
        return None
    return seconds


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("native")
    parser.add_argument("win32")
    parser.add_argument("work")
    parser.add_argument("--font", default="/usr/share/fonts/truetype/arphic/ukai.ttc")
    parser.add_argument("--index", type=int, default=0)
    parser.add_argument("--codes", type=int, nargs="+", default=[100, 1000, 7000])
    parser.add_argument("--rounds", type=int, default=3)
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)
    status = 0
    for count in args.codes:
        codes = mapped_codes(args.native, args.font, args.index, count)
        codes_file = os.path.join(args.work, f"codes-{count}.txt")
        with open(codes_file, "w") as out:
            out.write("".join(f"{c:04X}\n" for c in codes))
        rows = sides(args, codes_file, min(codes), max(codes), args.work)
        best = {name: None for name in rows}
        # One warm-up, then the rounds, every side in turn.
        for round_number in range(args.rounds + 1):
            for name, (command, env) in rows.items():
                seconds = timed(command, env)
                if seconds is None:
                    status = 1
                elif round_number > 0 and (best[name] is None or seconds < best[name]):
                    best[name] = seconds
        floor = best["floor: FreeType draws the glyphs"]
        print(f"\n### {len(codes)} codes of {os.path.basename(args.font)} #{args.index}, list "
              f"sheet, fastest of {args.rounds}\n")
        print("| side | seconds | × floor | × fntsample |")
        print("|---|---:|---:|---:|")
        peer = best.get("fntsample")
        for name, seconds in best.items():
            if seconds is None:
                print(f"| {name} | failed | | |")
                continue
            to_floor = f"{seconds / floor:.1f}" if floor else ""
            to_peer = f"{seconds / peer:.2f}" if peer else ""
            print(f"| {name} | {seconds:.3f} | {to_floor} | {to_peer} |")
        print("\nfntsample and FontForge draw their own charts of the range "
              f"{min(codes):04X}-{max(codes):04X} (every code the font maps in it).")
    return status


if __name__ == "__main__":
    sys.exit(main())
