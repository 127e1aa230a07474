"""kxop proof natively, the default on Linux: the native build's kxop_pdf
makes the glyph files of fonts and their jobs as kxop.exe does under Wine,
runs the same job layer and draws every job's sheets straight into one PDF,
DIR/TITLE.pdf, whose path it prints. This adds only what kxop_pdf leaves to
it: PNG pages with --png, at --dpi (default 150), rendered one process per
core. scripts/kxop proof --through-dll takes the printed path through
KXOP_Printer under Wine, and so does proof --changed, whose sheet of kxop's
own kxop.exe prints.
"""
import glob
import os
import re
import signal
import subprocess
import sys


class UsageError(Exception):
    pass


def say(line):
    print(f"kxop: {line}", file=sys.stderr, flush=True)


def kxop_pdf():
    build = os.environ.get("OUTPUT_PRINT_NATIVE_BUILD",
                           os.path.join(os.path.dirname(__file__), "..", "..", "build", "release"))
    program = os.path.join(build, "kxop", "pdf", "kxop_pdf")
    if not os.access(program, os.X_OK):
        raise UsageError(f"no native proof program at {program}: build first (scripts/build.sh)")
    return program


def own_options(argv):
    """This side's options (--out DIR, --dpi N, --png; the last of each
    counts) and the rest of the command line, for kxop_pdf; --help goes."""
    options, rest, i = {}, [], 0
    while i < len(argv):
        word = argv[i]
        i += 1
        if word == "--":
            rest += argv[i - 1:]
            break
        name, equals, value = word.partition("=")
        if word in ("--help", "-h"):
            continue  # as the proof always took it: the one help is kxop.exe's
        if name == "--png" and not equals:
            options[name] = True
        elif name in ("--out", "--dpi"):
            if not equals:
                if i >= len(argv):
                    raise UsageError(f"{name} needs a value")
                value = argv[i]
                i += 1
            options[name] = value
        else:
            rest.append(word)
    return options, rest


def page_count(pdf):
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
    return int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))


def render_pngs(pdf, dpi):
    """PNG pages of the PDF, a run of pages per core, in page order."""
    pages = page_count(pdf)
    stem = os.path.splitext(pdf)[0]
    for old in glob.glob(glob.escape(stem) + "-*.png"):
        os.remove(old)
    workers = max(1, min(os.cpu_count() or 1, pages))
    runs = [(1 + pages * i // workers, pages * (i + 1) // workers) for i in range(workers)]
    processes = [subprocess.Popen(["pdftoppm", "-r", str(dpi), "-png", "-f", str(first), "-l",
                                   str(last), pdf, stem]) for first, last in runs if first <= last]
    if any(process.wait() != 0 for process in processes):
        say(f"pdftoppm failed on {pdf}")
        raise SystemExit(1)
    pngs = sorted(glob.glob(glob.escape(stem) + "-*.png"),
                  key=lambda path: int(path.rsplit("-", 1)[1][:-4]))
    say(f"converted {len(pngs)} page(s) to PNG at {dpi} dpi")
    return pngs


def run(argv):
    options, rest = own_options(argv)
    out = options.get("--out", "out/proof")
    dpi = options.get("--dpi")
    if dpi is not None and not (dpi.isdigit() and 36 <= int(dpi) <= 1200):
        raise UsageError(f"--dpi takes a number from 36 to 1200, not '{dpi}'")
    if os.path.exists(out) and not os.path.isdir(out):
        raise UsageError(f"--out {out} is a file, not a folder")
    process = subprocess.Popen([kxop_pdf(), "--out", out] + rest, stdout=subprocess.PIPE,
                               text=True)
    try:
        pdf = process.communicate()[0].strip()
    except KeyboardInterrupt:
        # Stopped as it is, kxop_pdf removes its temporary folder first.
        process.send_signal(signal.SIGINT)
        process.wait()
        raise
    if process.returncode != 0:
        return process.returncode
    print(pdf, flush=True)
    for path in render_pngs(pdf, int(dpi or 150)) if options.get("--png") else []:
        print(path, flush=True)
    return 0


def main():
    try:
        return run(sys.argv[1:])
    except UsageError as error:
        say(str(error))
        say("try scripts/kxop --help")
        return 2
    except KeyboardInterrupt:
        say("interrupted")
        return 130


if __name__ == "__main__":
    sys.exit(main())
