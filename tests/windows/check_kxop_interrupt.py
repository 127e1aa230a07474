"""kxop.exe proof stopped from outside at three points of its job: Ctrl-C
(SIGINT, which Wine hands to the console's handlers), SIGTERM and SIGKILL of
the Wine process, after its first font build, while its first document
spools (the test's port holds it, the job waits in its end of document) and
after its last page before its clean-up (the last document held so). One
Ctrl-C ends it, not with success, and takes the copies out of the input
directory at once; whatever a stop left there, in the temporary directory,
the spool folder or the Windows temporary folder (where kxop.exe keeps the
DLL's report; under Wine no part of a job writes to the Unix $TMPDIR), the
next proof removes, and it succeeds. A program kxop.exe runs beside it (the
reviewer's, comparing two whole fonts) ends with it, by Ctrl-C or killed.
Every wait is bounded.

usage: check_kxop_interrupt.py SOURCE_DIR BUILD_DIR
"""
import glob
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

FIXTURES = ("first.vec", "second.vec", "three.vec")
WAIT = 120  # seconds; a proof of three fonts takes a few
POLL = 0.02


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


class Folders:
    def __init__(self, build):
        drive_e = os.path.join(build, "wine", "run", "drive_e")
        self.ftp = os.path.join(drive_e, "Ftp")
        self.input = os.path.join(self.ftp, "PrintFile")
        self.staging = os.path.join(drive_e, "PrinterTmp")
        self.journal = os.path.join(drive_e, "PrinterTmp.journal")
        self.spool = os.path.join(build, "wine", "run", "spool")
        self.windows_temp = glob.glob(os.path.join(build, "wine", "prefix", "drive_c", "users",
                                                   "*", "Temp"))
        self.before = self.in_windows_temp()

    def in_windows_temp(self):
        return {n for folder in self.windows_temp for n in os.listdir(folder)}

    def staged(self):
        """What a stopped job leaves for the next one to remove."""
        return os.listdir(self.staging) + [self.journal] * os.path.exists(self.journal)

    def left(self):
        """What no run may leave behind."""
        left = [os.path.join("PrintFile", n) for n in os.listdir(self.input)]
        left += [os.path.join("PrinterTmp", n) for n in self.staged()]
        left += [n for n in os.listdir(self.ftp) if n.endswith(".journal")]
        left += [n for n in os.listdir(self.spool) if n.endswith((".part", ".truncated"))]
        return left + [os.path.join("%TEMP%", n) for n in self.in_windows_temp() - self.before]


class Proof:
    """kxop.exe proof of the three fixtures, its standard error read as it
    comes; the port holds its documents in hold."""

    def __init__(self, run, fixtures, env):
        self.process = subprocess.Popen(
            run + ["proof", *(windows_path(os.path.join(fixtures, f)) for f in FIXTURES),
                   "--kind", "text"],
            stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True, env=env)
        self.lines = []
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.process.stderr:
            self.lines.append(line)

    def said(self, text):
        return any(text in line for line in self.lines)

    def running(self):
        return self.process.poll() is None


def wait_until(condition, proof):
    """Whether condition came true while proof ran, within WAIT."""
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline and proof.running():
        if condition():
            return True
        time.sleep(POLL)
    return condition()


def held_documents(hold, count):
    """A condition: the port holds the count-th document of the proof,
    releasing those before it."""
    released = set()

    def condition():
        for mark in sorted(os.listdir(hold)):
            if len(released) == count - 1:
                return True
            released.add(mark)
            os.remove(os.path.join(hold, mark))
        return False
    return condition


def stop(proof, sig):
    """Sends sig once; whether the proof ended within WAIT."""
    proof.process.send_signal(sig)
    try:
        proof.process.wait(timeout=WAIT)
        return True
    except subprocess.TimeoutExpired:
        proof.process.kill()
        proof.process.wait()
        return False


def release(hold, spool):
    """Lets the held port finish its document, and waits for it."""
    for mark in os.listdir(hold):
        os.remove(os.path.join(hold, mark))
    deadline = time.monotonic() + WAIT
    while glob.glob(os.path.join(spool, ".*.part")) and time.monotonic() < deadline:
        time.sleep(POLL)


def programs_running(path):
    """The processes running the program at path (a Windows path)."""
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
                if path.encode() in cmdline.read():
                    found.append(int(pid))
        except OSError:
            pass
    return found


def stopped_with_its_tools(run, build, failures):
    """kxop.exe changes of two whole fonts runs kxop_review.exe for minutes:
    stopped meanwhile, it takes the review with it."""
    review = windows_path(os.path.join(build, "bin", "kxop_review.exe"))
    fonts = ["/usr/share/fonts/truetype/arphic/uming.ttc",
             "/usr/share/fonts/truetype/arphic/ukai.ttc"]
    for sig in (signal.SIGINT, signal.SIGKILL):
        what = f"{sig.name} while the review runs"
        changes = subprocess.Popen(run + ["changes"] + [windows_path(f) for f in fonts],
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + WAIT
        while not programs_running(review) and time.monotonic() < deadline:
            time.sleep(POLL)
        if not programs_running(review):
            failures.append(f"{what}: kxop_review.exe never ran")
        changes.send_signal(sig)
        changes.wait(timeout=WAIT)
        deadline = time.monotonic() + 20
        while programs_running(review) and time.monotonic() < deadline:
            time.sleep(POLL)
        left = programs_running(review)
        if left:
            failures.append(f"{what}: kxop_review.exe goes on without kxop.exe")
            for pid in left:
                os.kill(pid, signal.SIGKILL)
        print(f"{what}: done", flush=True)


def main(source, build):
    hold = tempfile.mkdtemp(prefix="kxop-hold-")
    folders = Folders(build)
    for folder in (folders.input, folders.staging):
        if not os.path.isdir(folder):
            sys.exit(f"drive E: is not set up: {folder} is missing")
    run = [os.path.join(source, "scripts", "wine-run.sh"), build,
           os.path.join(build, "bin", "kxop.exe")]
    fixtures = os.path.join(source, "tests", "windows", "fixtures")
    held = dict(os.environ, OP_SPOOL_HOLD=hold)
    points = (
        ("after its first font build", lambda proof: lambda: proof.said("font 1 of 3 built")),
        ("while its first document spools", lambda proof: held_documents(hold, 1)),
        ("after its last page", lambda proof: held_documents(hold, len(FIXTURES))),
    )
    failures = []
    try:
        if folders.left():
            sys.exit(f"not a fresh run folder: {folders.left()}")
        for sig in (signal.SIGINT, signal.SIGTERM, signal.SIGKILL):
            for point, condition in points:
                what = f"{sig.name} {point}"
                proof = Proof(run, fixtures, held)
                if not wait_until(condition(proof), proof):
                    failures.append(f"{what}: the proof did not get there: {proof.lines}")
                    stop(proof, signal.SIGKILL)
                    release(hold, folders.spool)
                    continue
                ended = stop(proof, sig)
                release(hold, folders.spool)
                if not ended:
                    failures.append(f"{what}: the proof went on")
                if sig == signal.SIGINT and os.listdir(folders.input):
                    failures.append(f"{what}: copies left in the input directory: "
                                    f"{os.listdir(folders.input)}")
                if ended and proof.process.returncode == 0:
                    failures.append(f"{what}: exit status 0, as if the proof had succeeded")
                if not folders.staged():
                    failures.append(f"{what}: nothing staged was left to clean")

                after = subprocess.run(
                    run + ["proof", windows_path(os.path.join(fixtures, "one.vec")),
                           "--kind", "text"],
                    capture_output=True, text=True, timeout=WAIT, check=False)
                if after.returncode != 0:
                    failures.append(f"{what}: the next proof failed: {after.stderr}")
                if folders.left():
                    failures.append(f"{what}: left after the next proof: {folders.left()}")
                print(f"{what}: done", flush=True)
        stopped_with_its_tools(run, build, failures)
    finally:
        shutil.rmtree(hold, ignore_errors=True)
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
