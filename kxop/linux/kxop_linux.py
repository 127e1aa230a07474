"""kxop on Linux: kxop.exe under Wine, which does every command itself, plus
what only the Linux side has: one kxop at a time per build, safe copies of
the user's files whose names Windows or the ANSI code page cannot hold, and
the virtual printer's spool, whose documents it reports as they come and
collects as PDF and PNG pages.

Run by scripts/kxop inside the Wine environment (wine-env.sh). Everything
but its own options (--collect, a proof's --out and --dpi) goes to kxop.exe
as it is; the options are the rows of kxop's one table
(kxop/shared/kxop_command_rows.h).
"""
import ctypes
import errno
import fcntl
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "spool"))
sys.path.insert(0, os.path.dirname(__file__))
import collect  # noqa: E402
import spool  # noqa: E402

# kxop's one table of commands and options, kxop.exe's and this side's.
COMMAND_ROWS = os.path.join(os.path.dirname(__file__), "..", "shared",
                            "kxop_command_rows.h")


def exe_options():
    """The options of the table of kxop.exe's commands, each spelling with
    what it takes (empty for a switch): a spelling may be a switch of one
    program and take a value of the other's (the reviewer's commands never
    come here)."""
    with open(COMMAND_ROWS, encoding="utf-8") as rows:
        text = rows.read()
    commands = set(re.findall(r'^KXOP_COMMAND\(\w+, "(\w+)", kxop,', text, re.M))
    found = re.findall(r'^KXOP_OPTION\(\w+, "(--[\w-]+)", "([^"]*)", "([^"]*)", "[^"]*", "([^"]*)"',
                       text, re.M)
    return {spelling: value for spelling, value, taking, on_linux in found
            if value and commands & set((taking + " " + on_linux).split())}


VALUE_OPTIONS = set(exe_options())
# Those whose value may name a file of the user's (FILE among what they take).
FILE_OPTIONS = {spelling for spelling, value in exe_options().items()
                if "FILE" in re.split(r"[|.]", value)}
# Characters a file name on Windows cannot hold, and the job's prefix mark.
UNSAFE_NAME = re.compile(r'[\\/:*?"<>|@\x00-\x1f]+')
# kxop.exe's own exit statuses; any other is the process ending with a fault.
EXE_STATUSES = (0, 1, 2)


class UsageError(Exception):
    pass


class Stopped(Exception):
    """SIGINT or SIGTERM: the run ends, cleaning up as it goes."""


def stop(signum, _frame):
    raise Stopped(signal.Signals(signum).name)


def hold_environment(wine_root):
    """One kxop at a time per build: they share its printer, spool and drive
    E:. The lock goes with the process, however it ends."""
    lock = open(os.path.join(wine_root, "kxop.lock"), "a+")
    try:
        fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
    except OSError as error:
        if error.errno not in (errno.EAGAIN, errno.EACCES):
            raise
        lock.seek(0)
        say(f"waiting for another kxop (pid {lock.read().strip() or '?'}) to finish")
        fcntl.flock(lock, fcntl.LOCK_EX)
    lock.seek(0)
    lock.truncate()
    lock.write(str(os.getpid()))
    lock.flush()
    return lock


def alive(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    except PermissionError:  # there, another user's
        pass
    return True


TEMP_PREFIX = "kxop-proof-"


def sweep_temporary_folders():
    """Removes the temporary folders of runs that were killed."""
    root = tempfile.gettempdir()
    for name in os.listdir(root):
        found = re.fullmatch(re.escape(TEMP_PREFIX) + r"(\d+)-.*", name)
        if found and int(found.group(1)) != os.getpid() and not alive(int(found.group(1))):
            shutil.rmtree(os.path.join(root, name), ignore_errors=True)


def say(line):
    print(f"kxop: {line}", file=sys.stderr, flush=True)


def windows_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def exe_path(path, folder):
    """The path kxop.exe is given for a file of the user's: as it is where
    the ANSI code page and Windows names hold it, else a copy in folder
    under a name made safe (the file stays as it is)."""
    try:
        windows_path(path).encode("gbk")
        if not re.search(r'[*?"<>|]', os.path.abspath(path)):
            return path
    except UnicodeEncodeError:
        pass
    stem, extension = os.path.splitext(os.path.basename(path))
    safe = UNSAFE_NAME.sub("_", stem).encode("gbk", "replace").decode("gbk").replace("?", "_")
    copies = tempfile.mkdtemp(dir=folder)
    copy = os.path.join(copies, (safe.strip(" .") or "file") + extension)
    shutil.copyfile(path, copy)
    return windows_path(copy)


class Arguments:
    """The command line split into the command, its other words and options
    (name, value), in order."""

    def __init__(self, argv):
        self.options, self.words, self.help = [], [], False
        i, only_words = 0, False
        while i < len(argv):
            word = argv[i]
            i += 1
            if only_words or word == "-" or not word.startswith("-"):
                self.words.append(word)
            elif word == "--":
                only_words = True
            elif word in ("--help", "-h"):
                self.help = True
            else:
                name, equals, value = word.partition("=")
                if name in VALUE_OPTIONS and not equals:
                    if i >= len(argv):
                        raise UsageError(f"{name} needs a value")
                    value = argv[i]
                    i += 1
                self.options.append((name, value if (equals or name in VALUE_OPTIONS) else None))
        self.command = self.words[0] if self.words else None

    def take(self, name, default=None):
        """The last value of an option, which leaves the list."""
        values = [value for option, value in self.options if option == name]
        self.options = [(option, value) for option, value in self.options if option != name]
        return values[-1] if values else default

    def flag(self, name):
        """Whether a switch was given; it leaves the list."""
        given = any(option == name for option, _ in self.options)
        self.options = [(option, value) for option, value in self.options if option != name]
        return given

    def exe_arguments(self, words):
        return words + [name if value is None else f"{name}={value}" for name, value in self.options]


def kxop_exe(arguments, capture=False, passed=None):
    """kxop.exe's exit status; its output as it is, or each line of it
    handed to passed(stream, line) as it comes."""
    command = ["wine", os.path.join(os.environ["OP_BIN_DIR"], "kxop.exe")]
    # The first program of a Wine session starts its system processes, which
    # inherit its standard streams and hold them open for seconds after it
    # ends: a reader of our output would wait that long. One that writes
    # nowhere starts them first.
    subprocess.run(command + ["--version"], stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    command += arguments
    if capture:
        return subprocess.run(command, capture_output=True, text=True)
    streams = {} if passed is None else {"stdout": subprocess.PIPE, "stderr": subprocess.PIPE}
    process = subprocess.Popen(command, preexec_fn=interrupt_with_parent(os.getpid()), **streams)
    readers = [threading.Thread(target=pass_lines, args=(source, stream, passed), daemon=True)
               for source, stream in ((process.stdout, sys.stdout), (process.stderr, sys.stderr))
               if source is not None]
    for reader in readers:
        reader.start()
    try:
        return wait_for(process)
    finally:
        for reader in readers:
            reader.join(timeout=10)


def pass_lines(source, stream, passed):
    for line in iter(source.readline, b""):
        passed(stream, line)


def interrupt_with_parent(parent):
    """kxop.exe is killed when this process dies, even by SIGKILL, so that it
    never prints on uncollected. Killed, not interrupted: Wine starts the
    console handler from its SIGINT handler, which waits for ever if the
    signal finds a thread inside the allocator; the journals of kxop.exe and
    the job let the next run remove what it staged."""
    def in_child():
        ctypes.CDLL(None).prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG
        # A parent that died before the call above sends nothing: start nothing.
        if os.getppid() != parent:
            os._exit(1)
    return in_child


def wait_for(process):
    """The exit status of kxop.exe. Stopped meanwhile, it is asked to stop
    as Ctrl-C asks it (it removes its copies then), and killed if it does
    not within a few seconds."""
    try:
        return process.wait()
    except Stopped:
        process.send_signal(signal.SIGINT)
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        raise


def sweep_spool(spool_dir):
    """Documents a killed printer port left half written, and those it marked
    truncated, go: none of them can be printed."""
    for name in os.listdir(spool_dir):
        path = os.path.join(spool_dir, name)
        stale = name.endswith(".part") and time.time() - os.path.getmtime(path) > 60
        if stale or name.endswith(".truncated"):
            os.remove(path)


class SpoolWatch:
    """Reports each page the printer spools while a command runs, and each
    document once it is complete."""

    def __init__(self, spool_dir):
        self.spool_dir = spool_dir
        self.before = collect.listed(spool_dir)
        self.reported = set(self.before)
        self.growing = {}  # a document being written: [bytes read, pages seen]
        self.truncated = 0
        self.reporting = threading.Lock()  # kxop.exe's lines are shown on other threads
        self.stop = threading.Event()
        self.thread = threading.Thread(target=self.watch, daemon=True)
        self.thread.start()

    def report_pages(self):
        for name in os.listdir(self.spool_dir):
            if not name.endswith(".part"):
                continue
            seen = self.growing.setdefault(name, [0, 0])
            try:
                with open(os.path.join(self.spool_dir, name), "rb") as part:
                    part.seek(seen[0])
                    data = part.read()
            except OSError:  # finished meanwhile
                continue
            # A page line cut at the end of what was read is counted next time.
            cut = data.rfind(b"\n") + 1
            seen[0] += cut
            for _ in range(data[:cut].count(b"%%Page: ")):
                seen[1] += 1
                say(f"spooling page {seen[1]}")

    def report_new(self):
        with self.reporting:
            self.report_documents()

    def report_documents(self):
        for name in os.listdir(self.spool_dir):
            if name.endswith(".truncated") and name not in self.reported:
                self.reported.add(name)
                self.truncated += 1
                title = spool.title(os.path.join(self.spool_dir, name))
                say(f"a document ended before its end and is not kept: {title}")
        for path in spool.documents(self.spool_dir):
            name = os.path.basename(path)
            if name not in self.reported:
                self.reported.add(name)
                say(f"spooled {spool.title(path)}, {spool.page_count(path)} page(s)")

    def watch(self):
        while not self.stop.wait(0.2):
            self.report_pages()
            self.report_new()

    def finish(self):
        # The printer's port writes each document aside first; EndDoc has
        # waited for it, so this is only a safeguard.
        for _ in range(100):
            if not [n for n in os.listdir(self.spool_dir) if n.endswith(".part")]:
                break
            time.sleep(0.1)
        self.stop.set()
        self.thread.join()
        self.report_new()
        return len(self.reported) - len(self.before) - self.truncated


def run_exe(exe_arguments, what, shown):
    """kxop.exe with the spool watched: its status and the documents spooled.
    Its lines are shown with shown's pairs of bytes (what kxop.exe says,
    what the user reads instead) replaced. A fault that ends kxop.exe is
    reported as one, naming what it printed."""
    watch = SpoolWatch(os.environ["OP_SPOOL_DIR"])

    def show(stream, line):
        for said, instead in shown:
            line = line.replace(said, instead)
        # What the printer spooled before kxop.exe said this is told first.
        watch.report_new()
        stream.flush()
        stream.buffer.write(line)
        stream.buffer.flush()

    status = kxop_exe(exe_arguments, passed=show)
    spooled = watch.finish()
    if status not in EXE_STATUSES:
        say(f"the printer driver failed: kxop.exe ended with a fault (status {status}) while "
            f"printing {what}")
        status = 1
    elif status == 0 and watch.truncated:
        status = 1
    return status, spooled


def prepare_out(folder):
    """The folder pages go to, made and checked writable before anything
    runs."""
    if os.path.exists(folder) and not os.path.isdir(folder):
        raise UsageError(f"--out {folder} is a file, not a folder")
    try:
        os.makedirs(folder, exist_ok=True)
        with tempfile.TemporaryFile(dir=folder):
            pass
    except OSError as error:
        raise UsageError(f"--out {folder} cannot be written: {error.strerror}")


class SafeCopies:
    """The user's files as kxop.exe is given them, a safe copy in folder for
    each whose name Windows or the ANSI code page cannot hold, and what
    kxop.exe's messages say of them shown as the user named them."""

    def __init__(self, folder):
        self.folder = folder
        # kxop.exe's own name in its usage hint is scripts/kxop here.
        self.shown = [(b"try kxop --help", b"try scripts/kxop --help")]

    def path(self, word):
        if not os.path.lexists(word):
            # kxop.exe gets each UTF-16 unit the ANSI code page cannot hold
            # as "?".
            held = "".join(c if c.encode("gbk", "ignore") else "?" * (1 + (ord(c) > 0xFFFF))
                           for c in word)
            if held != word:
                self.shown.append((held.encode("utf-8"), os.fsencode(word)))
            return word
        if word == "-" or os.path.isdir(word):
            return word
        if not os.path.isfile(word):  # a FIFO or a device would hang kxop.exe
            raise UsageError(f"{word} is no regular file")
        given = exe_path(word, self.folder)
        if given != word:
            self.shown.append((given.encode("utf-8"), os.fsencode(word)))
        return given

    def exe_arguments(self, arguments):
        """kxop.exe's arguments: the words after the command and the values
        of options that name files are the user's files."""
        options = [name if value is None else
                   f"{name}={self.path(value) if name in FILE_OPTIONS else value}"
                   for name, value in arguments.options]
        files = [self.path(word) for word in arguments.words[1:]]
        return arguments.words[:1] + options + (["--"] + files if files else [])


def run(argv):
    arguments = Arguments(argv)
    if arguments.help:  # the one help, made from the table, is kxop.exe's
        return kxop_exe(["--help"])
    collect_dir = arguments.take("--collect")
    proof = arguments.command == "proof"
    # The printed path of a proof; without it scripts/kxop runs native_proof.py.
    arguments.flag("--through-dll")
    if proof:
        collect_dir = arguments.take("--out", collect_dir or "out/proof")
    dpi = arguments.take("--dpi") if collect_dir and arguments.command != "preview" else None
    if dpi is not None and not (dpi.isdigit() and 36 <= int(dpi) <= 1200):
        raise UsageError(f"--dpi takes a number from 36 to 1200, not '{dpi}'")
    if collect_dir:
        prepare_out(collect_dir)
    pages = next((value for name, value in arguments.options if name == "--pages"), None)
    # With no glyph changed, a changed-glyph proof rightly prints nothing.
    changed = any(name == "--changed" for name, _ in arguments.options)

    lock = hold_environment(os.environ["OP_WINE_ROOT"])  # noqa: F841 (held until the process ends)
    sweep_temporary_folders()
    spool_dir = os.environ["OP_SPOOL_DIR"]
    sweep_spool(spool_dir)
    before = collect.listed(spool_dir)

    folder = tempfile.mkdtemp(prefix=f"{TEMP_PREFIX}{os.getpid()}-")
    try:
        copies = SafeCopies(folder)
        exe_arguments = copies.exe_arguments(arguments)
        what = ", ".join(os.path.basename(w) for w in arguments.words[1:]) or arguments.command
        status, spooled = run_exe(exe_arguments, what, copies.shown)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    if status == 0 and spooled == 0 and not changed and \
            arguments.command in ("proof", "print", "testprint"):
        if pages is not None:
            say(f"--pages {pages} lies past the last page: nothing printed")
        else:
            say(f"the {arguments.command} printed nothing")
        return 1
    if collect_dir:
        try:
            for document in collect.collect(spool_dir, collect_dir, before, int(dpi or 150),
                                            progress=say):
                for path in [document.pdf] + document.pngs:
                    print(path, flush=True)
        except (OSError, subprocess.CalledProcessError, collect.Incomplete) as error:
            say(f"cannot write the pages into {collect_dir}: {error}")
            return 1
    return status


def main():
    signal.signal(signal.SIGINT, stop)
    signal.signal(signal.SIGTERM, stop)
    try:
        return run(sys.argv[1:])
    except UsageError as error:
        say(str(error))
        say("try scripts/kxop --help")
        return 2
    except Stopped as stopped:
        say(f"stopped by {stopped}; what it staged is removed")
        return 130
    except OSError as error:
        say(f"{error.filename + ': ' if error.filename else ''}{error.strerror or error}")
        return 1


if __name__ == "__main__":
    sys.exit(main())
