"""kxop proof as several users run it on one build, end to end under Wine:
three proofs at once (each gets exactly its own documents), outputs that
cannot be written (refused before printing, or failing with exit 1 on a full
disk), fonts with names that the ANSI code page or the shell find odd, a
FIFO named like a font, and proofs stopped by SIGINT, SIGTERM and SIGKILL,
after which the next proof leaves nothing behind. Every wait is bounded.

usage: check_kxop_runs.py SOURCE_DIR BUILD_DIR NATIVE_BUILD_DIR OUT_DIR
"""
import glob
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(__file__))
from check_kxop_proof import Kxop, labelled_codes, text_of, OTF, TTF, TTC_1  # noqa: E402

TIMEOUT = 300  # seconds any one run may take


def check(condition, what, run=None):
    if not condition:
        raise AssertionError(what + (f"\n{run.stdout}{run.stderr}" if run is not None else ""))


def pdfs(run):
    return [p for p in run.stdout.split("\n") if p.endswith(".pdf")]


def at_once(kxop, fixtures, out):
    """Three proofs started together: all succeed, each with its own pages."""
    fonts = {"proof.ttf": TTF, "proof.otf": OTF, "proof.ttc": TTC_1}
    started = {}
    for name in fonts:
        folder = os.path.join(out, "at-once", name)
        shutil.rmtree(folder, ignore_errors=True)
        arguments = [kxop.script, "proof", os.path.join(fixtures, name), "--kind", "list",
                     "--through-dll", "--out", folder] + (["--index", "1"] if name.endswith(".ttc") else [])
        started[name] = subprocess.Popen(arguments, cwd=kxop.work, env=kxop.env, text=True,
                                         stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    waited = False
    for name, codes in fonts.items():
        stdout, stderr = started[name].communicate(timeout=TIMEOUT)
        run = subprocess.CompletedProcess([], started[name].returncode, stdout, stderr)
        check(run.returncode == 0, f"at once, {name}: status {run.returncode}", run)
        documents = pdfs(run)
        check(len(documents) == 1, f"at once, {name}: {documents}", run)
        check(labelled_codes(text_of(documents[0])) == codes, f"at once, {name}: another's pages",
              run)
        waited |= "waiting for another kxop" in stderr
    check(waited, "at once: no proof said it waited for another")
    print("three proofs at once: ok", flush=True)


def outputs(kxop, fixtures, out):
    font = os.path.join(fixtures, "proof.ttf")
    a_file = os.path.join(out, "a-file")
    with open(a_file, "w") as f:
        f.write("not a folder")
    for target, says in ((a_file, "is a file, not a folder"),
                         (os.path.join(a_file, "below"), "cannot be written")):
        run = kxop("proof", font, "--kind", "list", "--out", target)
        check(run.returncode == 2 and says in run.stderr and "made " not in run.stderr,
              f"--out {target}: refused before the work", run)
    tiny = os.path.join(out, "tiny")
    os.makedirs(tiny, exist_ok=True)
    mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=16k", "tmpfs", tiny],
                             capture_output=True, text=True)
    check(mounted.returncode == 0, f"a small tmpfs for the full-disk case: {mounted.stderr}")
    try:
        run = kxop("proof", font, "--kind", "list", "--out", tiny, "--dpi", "300")
        check(run.returncode == 1 and f"cannot write the pages into {tiny}" in run.stderr
              and "Traceback" not in run.stderr, "a full --out disk", run)
    finally:
        subprocess.run(["umount", tiny])
    print("outputs that cannot be written: ok", flush=True)


def odd_names(kxop, fixtures, out):
    folder = os.path.join(out, "odd names")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    for name in ("it's \"q\".otf", "a&b<c>.otf", "한글😀.otf", "-lead.otf"):
        shutil.copy(os.path.join(fixtures, "proof.otf"), os.path.join(folder, name))
        given = ["--", name] if name.startswith("-") else [name]
        run = subprocess.run([kxop.script, "proof", "--kind", "list", "--through-dll", "--out",
                              "pages", *given],
                             cwd=folder, env=kxop.env, capture_output=True, text=True,
                             timeout=TIMEOUT)
        check(run.returncode == 0 and len(pdfs(run)) == 1, f"a font named {name}", run)
        check(name in run.stderr, f"{name}: the messages name the user's file", run)
    # A glyph file of a name kxop.exe cannot open as it is goes through a copy.
    shutil.copy(os.path.join(fixtures, "first.vec"), os.path.join(folder, "字😀.vec"))
    run = subprocess.run([kxop.script, "proof", "字😀.vec", "--kind", "list", "--through-dll",
                          "--out", "glyphs"],
                         cwd=folder, env=kxop.env, capture_output=True, text=True, timeout=TIMEOUT)
    check(run.returncode == 0 and len(pdfs(run)) == 1, "a glyph file named 字😀.vec", run)
    os.mkfifo(os.path.join(folder, "pipe.ttf"))
    for command in (["proof", "pipe.ttf", "--kind", "list", "--through-dll"],
                    ["coverage", "pipe.ttf"]):
        run = subprocess.run([kxop.script, *command], cwd=folder, env=kxop.env,
                             capture_output=True, text=True, timeout=60)
        check(run.returncode != 0 and "is no regular file" in run.stderr, f"a FIFO: {command}",
              run)
    print("odd names and a FIFO: ok", flush=True)


def leftovers(build, temporary):
    """What a run may not leave: files in drive E:, half-written spool
    files, kxop's temporary folders."""
    drive_e = os.path.join(build, "wine", "run", "drive_e")
    left = [os.path.join(folder, name) for folder in ("Ftp/PrintFile", "PrinterTmp")
            for name in os.listdir(os.path.join(drive_e, folder))]
    spool_dir = os.path.join(build, "wine", "run", "spool")
    left += [n for n in os.listdir(spool_dir) if n.endswith((".part", ".truncated"))]
    return left + glob.glob(os.path.join(temporary, "kxop-proof-*"))


def stopped(kxop, fixtures, out, build):
    """A proof stopped at three points by each signal; the next proof cleans
    up what the stopped one could not."""
    font = os.path.join(fixtures, "proof.ttc")
    points = ("made ", "font 1 of 1 built", "spooling page")
    for sig in (signal.SIGINT, signal.SIGTERM, signal.SIGKILL):
        for point in points:
            what = f"{sig.name} after '{point.strip()}'"
            proof = subprocess.Popen([kxop.script, "proof", font, "--kind", "list", "--index",
                                      "1", "--through-dll", "--out", os.path.join(out, "stopped")],
                                     cwd=kxop.work, env=kxop.env, text=True,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
            seen, deadline = "", time.time() + TIMEOUT
            while point not in seen and time.time() < deadline:
                line = proof.stderr.readline()
                if not line:
                    break
                seen += line
            proof.send_signal(sig)
            try:  # kxop.exe holds the pipe too, until it ends
                seen += proof.communicate(timeout=TIMEOUT)[1]
            except subprocess.TimeoutExpired:
                check(False, f"{what}: kxop.exe went on after the proof was stopped\n{seen}")
            status = proof.wait(timeout=TIMEOUT)
            check("Traceback" not in seen, f"{what}: a traceback\n{seen}")
            check(status != 0 or point not in seen, f"{what}: status {status}\n{seen}")
            run = kxop("proof", os.path.join(fixtures, "proof.ttf"), "--kind", "list",
                       "--out", os.path.join(out, "after"))
            check(run.returncode == 0, f"{what}: the next proof", run)
            left = leftovers(build, kxop.env["TMPDIR"])
            check(not left, f"{what}: left behind {left}", run)
    print("stopped proofs leave nothing behind: ok", flush=True)


def main(source, build, native, out):
    os.makedirs(out, exist_ok=True)
    kxop = Kxop(source, build, native, out)
    # A folder of its own: other runs on this machine use the shared one.
    kxop.env["TMPDIR"] = tempfile.mkdtemp(dir=out)
    fixtures = os.path.join(source, "tests", "windows", "fixtures")
    at_once(kxop, fixtures, out)
    outputs(kxop, fixtures, out)
    odd_names(kxop, fixtures, out)
    stopped(kxop, fixtures, out, build)


if __name__ == "__main__":
    main(*sys.argv[1:5])
