"""kxop on Linux: the Windows host tool under Wine, plus what only the Linux
side has: the glyph-file maker (FreeType) for kxop proof of fonts, and the
virtual printer's spool, whose documents it reports as they come and
collects as PDF and PNG pages.

Run by scripts/kxop inside the Wine environment (wine-env.sh). Everything
but the options below goes to kxop.exe as it is.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "spool"))
import collect  # noqa: E402
import spool  # noqa: E402

USAGE = """
scripts/kxop adds, on Linux:
  scripts/kxop proof FONT... --kind KIND [--codes RANGES|FILE|all] [--index N] [--ref FONT]
        [--out DIR] [--dpi N] [kxop proof's other options]
      FONT may also be a TrueType or OpenType font or collection (.ttf .otf .ttc .otc):
      the glyph-file maker makes a glyph file of it first, with the codes of --codes
      (ranges like 4E00-4FFF,3000-303F; a code list file; all, the default: every code
      the font maps) from member --index of a collection (default 0). Codes the font
      lacks are left out with a warning. The printed pages go to DIR (default
      out/proof) as PDF and PNG at --dpi (default 150); each file written is printed.
  scripts/kxop proof NEW --ref OLD --changed [--codes RANGES|FILE|all] [--threshold N]
        [--min-change UNITS] [--sort size|code] [--index N] [--old-index N] [--out DIR] [--dpi N]
      A contrast sheet of only the glyphs that changed from OLD to NEW (fonts or glyph
      files; see kxop changes), the new version beside the old, after kxop changes'
      summary; with no change it prints nothing and says so.
  scripts/kxop changes OLD NEW ... / scripts/kxop coverage FONT ...
      The reviewer's commands, run natively: scripts/kxop changes --help.
  scripts/kxop --collect DIR [--dpi N] COMMAND ...
      Collects what COMMAND printed into DIR the same way.
Every document spooled is reported on standard error as it comes (name, pages);
a proof, print or test print that spooled none fails.
"""

# Options of kxop.exe and of this wrapper that take a value.
VALUE_OPTIONS = {"--kind", "--params", "--dpi", "--paper", "--out", "--ref", "--codes", "--copies",
                 "--pages", "--size", "--collect", "--index", "--old-index", "--threshold",
                 "--min-change", "--sort"}
FONT_EXTENSIONS = (".ttf", ".otf", ".ttc", ".otc")
COLLECTION_EXTENSIONS = (".ttc", ".otc")


class UsageError(Exception):
    pass


def say(line):
    print(f"kxop: {line}", file=sys.stderr, flush=True)


def windows_path(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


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


def kxop_exe(arguments, capture=False):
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
    return subprocess.run(command).returncode


def native_program(path, what):
    build = os.environ.get("OUTPUT_PRINT_NATIVE_BUILD",
                           os.path.join(os.path.dirname(__file__), "..", "..", "build", "native"))
    program = os.path.join(build, path)
    if not os.access(program, os.X_OK):
        raise UsageError(f"no {what} at {program}: build first (scripts/build.sh)")
    return program


def glyph_maker():
    return native_program(os.path.join("suite_libraries", "glyph_maker"), "glyph-file maker")


def maker_codes(codes):
    """What the maker takes for --codes: all, ranges as given, or the codes a
    job would read from a code list file."""
    if codes.lower() == "all" or not os.path.isfile(codes):
        return codes
    run = kxop_exe(["codes", windows_path(codes)], capture=True)
    sys.stderr.write(run.stderr)
    if run.returncode != 0:
        raise SystemExit(run.returncode)
    return ",".join(run.stdout.split())


def make_glyph_file(font, codes, index, folder):
    """A glyph file of the font's codes in folder, named after the font (and
    the member of a collection): proof.ttf.vecx, proof.ttc-1.vecx. Exits as
    the maker does when it fails."""
    stem = os.path.basename(font)
    collection = font.lower().endswith(COLLECTION_EXTENSIONS)
    if collection:
        stem += f"-{index}"
    output = os.path.join(folder, stem + ".vecx")
    if os.path.exists(output):
        output = os.path.join(tempfile.mkdtemp(dir=folder), stem + ".vecx")
    command = [glyph_maker()] + (["--index", index] if collection else []) + [font, output, codes]
    run = subprocess.run(command, stderr=subprocess.PIPE, text=True)
    # The maker's own usage hint names a program the user did not run.
    for line in run.stderr.splitlines(keepends=True):
        if not line.startswith("Try glyph_maker --help"):
            sys.stderr.write(line)
    if run.returncode == 2:
        say("try scripts/kxop --help")
    if run.returncode != 0:
        raise SystemExit(run.returncode)
    say(f"made {os.path.basename(output)} from {font}")
    return output


def proof_arguments(arguments, folder):
    """kxop.exe proof's arguments, fonts turned into glyph files."""
    files = arguments.words[1:]
    codes = arguments.take("--codes")
    index = arguments.take("--index", "0")
    ref = arguments.take("--ref")
    fonts = [f for f in files if f.lower().endswith(FONT_EXTENSIONS)]
    if not fonts:
        if codes is not None:
            arguments.options.append(("--codes", codes))
        if ref is not None:
            arguments.options.append(("--ref", ref))
        return arguments.exe_arguments(["proof"] + files)
    if not all(os.path.isfile(f) for f in fonts):
        raise UsageError("cannot find " + next(f for f in fonts if not os.path.isfile(f)))
    selection = maker_codes(codes or "all")
    made = [windows_path(make_glyph_file(f, selection, index, folder))
            if f in fonts else f for f in files]
    if ref is not None:
        if ref.lower().endswith(COLLECTION_EXTENSIONS):
            ref = windows_path(make_glyph_file(ref, selection, index, folder))
        arguments.options.append(("--ref", ref))
    return arguments.exe_arguments(["proof"] + made)


def changed_proof_arguments(arguments, folder):
    """kxop.exe proof's arguments for proof NEW --ref OLD --changed: a contrast
    sheet of the glyphs kxop changes finds changed, each version's as a glyph
    file of its own; None when none changed."""
    files = arguments.words[1:]
    old = arguments.take("--ref")
    if len(files) != 1 or old is None:
        raise UsageError("proof --changed takes one NEW font or glyph file and --ref OLD")
    kind = arguments.take("--kind", "contrast")
    if kind.lower() not in ("contrast", "2"):
        raise UsageError(f"proof --changed prints a contrast sheet, not --kind {kind}")
    new = files[0]
    index = arguments.take("--index", "0")
    old_index = arguments.take("--old-index", index if old.lower().endswith(COLLECTION_EXTENSIONS)
                               else "0")
    changed = os.path.join(folder, "changed.txt")
    command = [native_program(os.path.join("review", "kxop_review"), "kxop_review"), "changes",
               old, new, "--out", changed, "--glyphs", folder, "--index", index,
               "--old-index", old_index]
    for option in ("--codes", "--threshold", "--min-change", "--sort"):
        value = arguments.take(option)
        if value is not None:
            command += [option, value]
    run = subprocess.run(command, capture_output=True, text=True)
    sys.stderr.write(run.stderr)
    # The summary, less the review's own files in the proof's folder.
    for line in run.stdout.splitlines():
        if not line.startswith(("code list: ", "glyph files: ")):
            print(line, flush=True)
    if run.returncode != 0:
        raise SystemExit(run.returncode)
    with open(changed) as codes:
        if not codes.read().strip():
            say(f"no glyph changed from {old} to {new}: nothing printed")
            return None
    glyphs = {name.split("@")[0]: os.path.join(folder, name) for name in os.listdir(folder)
              if name.endswith(".vecx")}
    arguments.options.append(("--kind", kind))
    arguments.options.append(("--ref", windows_path(glyphs["old"])))
    return arguments.exe_arguments(["proof", windows_path(glyphs["new"])])


class SpoolWatch:
    """Reports each document the printer spools while a command runs."""

    def __init__(self, spool_dir):
        self.spool_dir = spool_dir
        self.before = collect.listed(spool_dir)
        self.reported = set(self.before)
        self.stop = threading.Event()
        self.thread = threading.Thread(target=self.watch, daemon=True)
        self.thread.start()

    def report_new(self):
        for path in spool.documents(self.spool_dir):
            name = os.path.basename(path)
            if name not in self.reported:
                self.reported.add(name)
                say(f"spooled {spool.title(path)}, {spool.page_count(path)} page(s)")

    def watch(self):
        while not self.stop.wait(0.2):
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
        return len(self.reported) - len(self.before)


def run(argv):
    arguments = Arguments(argv)
    if arguments.help:
        status = kxop_exe(["--help"])
        print(USAGE.rstrip("\n"), flush=True)
        return status
    collect_dir = arguments.take("--collect")
    proof = arguments.command == "proof"
    if proof:
        collect_dir = arguments.take("--out", collect_dir or "out/proof")
    dpi = arguments.take("--dpi") if collect_dir and arguments.command != "preview" else None
    if dpi is not None and not (dpi.isdigit() and 36 <= int(dpi) <= 1200):
        raise UsageError(f"--dpi takes a number from 36 to 1200, not '{dpi}'")

    folder = tempfile.mkdtemp(prefix="kxop-proof-")
    try:
        if proof and arguments.flag("--changed"):
            exe_arguments = changed_proof_arguments(arguments, folder)
            if exe_arguments is None:
                return 0
        elif proof:
            exe_arguments = proof_arguments(arguments, folder)
        else:
            exe_arguments = arguments.exe_arguments(arguments.words)
        watch = SpoolWatch(os.environ["OP_SPOOL_DIR"])
        status = kxop_exe(exe_arguments)
        spooled = watch.finish()
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    if status == 0 and spooled == 0 and arguments.command in ("proof", "print", "testprint"):
        say(f"the {arguments.command} printed nothing")
        return 1
    if collect_dir:
        for document in collect.collect(os.environ["OP_SPOOL_DIR"], collect_dir, watch.before,
                                        int(dpi or 150)):
            for path in [document.pdf] + document.pngs:
                print(path, flush=True)
    return status


def main():
    try:
        return run(sys.argv[1:])
    except UsageError as error:
        say(str(error))
        say("try scripts/kxop --help")
        return 2


if __name__ == "__main__":
    sys.exit(main())
