"""kxop proof natively, the default on Linux: the glyph files and jobs that
kxop_linux.py would hand kxop.exe under Wine go to the native build's
kxop_pdf instead, which runs the same job layer and draws every job's
sheets straight into one PDF, DIR/TITLE.pdf. PNG pages only with --png, at
--dpi (default 150), rendered one process per core. scripts/kxop proof
--through-dll takes the printed path through KXOP_Printer under Wine, and so
does proof --changed, whose sheet of kxop's own kxop.exe prints.
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(__file__))
import kxop_linux as kxop  # noqa: E402

PART = re.compile(r" part \d+ of \d+$")


def kxop_pdf():
    return kxop.native_program(os.path.join("kxop", "pdf", "kxop_pdf"), "native proof program")


def native_exe(arguments, capture=False):
    """What kxop_linux asks of kxop.exe before a proof (--check, codes),
    answered by kxop_pdf."""
    command = [kxop_pdf()] + arguments
    if capture:
        return subprocess.run(command, capture_output=True, text=True)
    return subprocess.run(command).returncode


def title_of(jobs):
    """The proof's name: its first glyph file's, without a job's part."""
    files = [word for word in jobs[0][1:] if not word.startswith("-")]
    name = os.path.splitext(os.path.basename(files[0]))[0] if files else "proof"
    return PART.sub("", name)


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
        kxop.say(f"pdftoppm failed on {pdf}")
        raise SystemExit(1)
    pngs = sorted(glob.glob(glob.escape(stem) + "-*.png"),
                  key=lambda path: int(path.rsplit("-", 1)[1][:-4]))
    kxop.say(f"converted {len(pngs)} page(s) to PNG at {dpi} dpi")
    return pngs


def run(argv):
    arguments = kxop.Arguments(argv)
    out = arguments.take("--out", "out/proof")
    dpi = arguments.take("--dpi")
    png = arguments.flag("--png")
    if dpi is not None and not (dpi.isdigit() and 36 <= int(dpi) <= 1200):
        raise kxop.UsageError(f"--dpi takes a number from 36 to 1200, not '{dpi}'")
    if os.path.exists(out) and not os.path.isdir(out):
        raise kxop.UsageError(f"--out {out} is a file, not a folder")
    # kxop_linux's steps, with kxop_pdf in kxop.exe's place and paths as they are.
    kxop.kxop_exe = native_exe
    kxop.windows_path = os.path.abspath
    folder = tempfile.mkdtemp(prefix="kxop-proof-")
    try:
        jobs = kxop.proof_jobs(arguments, folder)
        title = title_of(jobs)
        os.makedirs(out, exist_ok=True)
        pdf = os.path.join(out, kxop.UNSAFE_NAME.sub(" ", title) + ".pdf")
        command = [kxop_pdf(), "--pdf", pdf, "--title", title]
        for number, job in enumerate(jobs):
            command += (["--and"] if number else []) + job
        status = subprocess.run(command).returncode
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    if status != 0:
        return status
    print(pdf, flush=True)
    for path in render_pngs(pdf, int(dpi or 150)) if png else []:
        print(path, flush=True)
    return 0


def main():
    try:
        return run(sys.argv[1:])
    except kxop.UsageError as error:
        kxop.say(str(error))
        kxop.say("try scripts/kxop --help")
        return 2
    except KeyboardInterrupt:
        kxop.say("interrupted")
        return 130


if __name__ == "__main__":
    sys.exit(main())
