"""kxop.exe proof interrupted by Ctrl-C (SIGINT, which Wine hands to the
console's handlers) after its first font build: its copies leave the input
directory at once, and the next job removes the fonts the interrupted job
had staged, with the staging journal. Every wait is bounded.

usage: check_kxop_interrupt.py SOURCE_DIR BUILD_DIR
"""
import os
import signal
import subprocess
import sys
import time

FIXTURES = ("first.vec", "second.vec", "three.vec")
WAIT = 120  # seconds; a proof of three fonts takes a few


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


def main(source, build):
    drive_e = os.path.join(build, "wine", "run", "drive_e")
    input_dir = os.path.join(drive_e, "Ftp", "PrintFile")
    temporary = os.path.join(drive_e, "PrinterTmp")
    journal = os.path.join(drive_e, "PrinterTmp.journal")
    for folder in (input_dir, temporary):
        if not os.path.isdir(folder):
            sys.exit(f"drive E: is not set up: {folder} is missing")
    run = [os.path.join(source, "scripts", "wine-run.sh"), build,
           os.path.join(build, "bin", "kxop.exe")]
    fixtures = os.path.join(source, "tests", "windows", "fixtures")
    before = set(os.listdir(input_dir))
    proof = subprocess.Popen(
        run + ["proof", *(windows_path(os.path.join(fixtures, f)) for f in FIXTURES),
               "--kind", "text"],
        stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True)
    deadline = time.monotonic() + WAIT
    line = ""
    while "font 1 of 3 built" not in line and time.monotonic() < deadline:
        line = proof.stderr.readline()
        if not line and proof.poll() is not None:
            break
    failures = []
    if "font 1 of 3 built" not in line:
        failures.append("the proof built no font in time")
    # A user presses Ctrl-C again when the first is not heard: Wine may
    # take the first one while the process is between its threads.
    for _ in range(WAIT // 10):
        proof.send_signal(signal.SIGINT)
        try:
            proof.wait(timeout=10)
            break
        except subprocess.TimeoutExpired:
            continue
    if proof.poll() is None:
        proof.kill()
        proof.wait()
        failures.append("the proof went on after Ctrl-C")
    copies = set(os.listdir(input_dir)) - before
    if copies:
        failures.append(f"copies left in the input directory: {sorted(copies)}")

    # The next job finds what the interrupted one staged, and removes it.
    left = os.listdir(temporary)
    if not left or not os.path.exists(journal):
        failures.append(f"nothing staged was left to clean (temporary: {left})")
    subprocess.run(run + ["proof", windows_path(os.path.join(fixtures, "one.vec")),
                          "--kind", "text"],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=WAIT,
                   check=False)
    if os.listdir(temporary) or os.path.exists(journal):
        failures.append(f"left after the next job: {os.listdir(temporary)}, "
                        f"journal {os.path.exists(journal)}")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
