"""The release tried as a Windows user would: the ZIP unzipped into C:\\kxop\\
of a fresh Wine prefix with none of the test environment's set-up, the
README's steps run as they stand (its bat blocks in cmd, its Wine block in a
shell), then kxop.exe --help, state, preview, proof of a glyph file and print
of a job, each checked by its exit status, what it prints and what it made:
PNG pages, spooled documents with their titles, pages and codes. Then what
only fonts need: proofs of a font under a name outside ASCII (code page 936),
of a collection's member against a CFF reference font, and the reviewer's
changes and coverage, each answering as the Linux command does.

Of its own the test maps drive E: to a folder (the Wine user's business) and
routes the printer's port to a script that writes each document to a file.

usage: check_package_user.py SOURCE_DIR BUILD_DIR NATIVE_BUILD_DIR
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(__file__)
sys.path.insert(0, os.path.join(here, "support"))
sys.path.insert(0, os.path.join(here, "..", "support"))
sys.path.insert(0, os.path.join(here, "..", "..", "tools", "spool"))
from package_zip import make_zip, unzip  # noqa: E402
from png_image import PngImage  # noqa: E402
import spool  # noqa: E402

# The port the README gives, and what the test puts in its place.
USER_PORT = '"|lpr"'
CAPTURE = """#!/bin/sh
name="$(date +%s%N)-$$"
cat > "{spool}/.$name.part" && mv "{spool}/.$name.part" "{spool}/$name.ps"
"""
# The first codes of first.vec (tests/windows/fixtures/make_job_fixtures.sh)
# as the list sheet labels them.
FIRST_CODES = ["05927", "05929", "0592A"]
JOB = ("<root><sampleType>3</sampleType><merge>true</merge>"
       "<printFiles><f>one.vec</f><f>two.vec</f></printFiles></root>")
HOME = "C:\\kxop\\"


def check(condition, what, said=""):
    if not condition:
        raise AssertionError(f"{what}\n{said}")


class User:
    """A fresh prefix and the commands a user types in it."""

    def __init__(self, work):
        self.prefix = os.path.join(work, "prefix")
        self.home = os.path.join(self.prefix, "drive_c", "kxop")
        self.drive_e = os.path.join(work, "drive_e")
        self.spool = os.path.join(work, "spool")
        # LANG gives the ANSI code page 936 of the suite's Windows.
        self.env = dict(os.environ, WINEPREFIX=self.prefix, WINEARCH="win32", WINEDEBUG="-all",
                        LANG="zh_CN.UTF-8", LC_ALL="zh_CN.UTF-8")

    def run(self, command, cwd):
        """Exit status and output. The output goes through a file: Wine's system
        processes inherit a pipe and keep it open."""
        with tempfile.TemporaryFile() as output:
            status = subprocess.run(command, cwd=cwd, env=self.env, stdout=output,
                                    stderr=subprocess.STDOUT, timeout=300).returncode
            output.seek(0)
            return status, output.read().decode("utf-8", "replace")

    def kxop(self, folder, *arguments):
        return self.run(["wine", os.path.join(folder, "bin", "kxop.exe"), *arguments], folder)


def readme_steps(readme):
    """The blocks of the README's section "On Windows" a user runs: bat blocks
    for cmd, sh blocks that say they are for Wine."""
    with open(readme, encoding="utf-8") as f:
        text = f.read()
    section = text.split("\n## On Windows\n", 1)[1].split("\n## ", 1)[0]
    steps = []
    for language, body in re.findall(r"^ *```(\w+)\n(.*?)^ *```", section, re.M | re.S):
        lines = "\n".join(line.strip() for line in body.splitlines())
        if language == "bat" or (language == "sh" and lines.startswith("# Under Wine")):
            steps.append((language, lines))
    return steps


def follow_readme(user, folder, work):
    capture = os.path.join(work, "capture.sh")
    with open(capture, "w") as f:
        f.write(CAPTURE.format(spool=user.spool))
    os.chmod(capture, 0o755)
    steps = readme_steps(os.path.join(folder, "doc", "README.md"))
    ports = sum(body.count(USER_PORT) for _, body in steps)
    check(ports == 1, f"the README's steps name the port {USER_PORT} {ports} times, not once")
    for number, (language, body) in enumerate(steps, 1):
        body = body.replace(USER_PORT, f'"|{capture}"')
        if language == "bat":
            script = os.path.join(work, f"step-{number}.bat")
            with open(script, "w", encoding="gbk", newline="\r\n") as f:
                f.write(body + "\n")
            status, said = user.run(["wine", "cmd", "/c", "Z:" + script.replace("/", "\\")],
                                    folder)
        else:
            status, said = user.run(["sh", "-c", body], folder)
        check(status == 0, f"README step {number} ({language}) failed: {status}\n{body}", said)
        print(f"README step {number} ({language}): {body.splitlines()[-1]}")
    for made in ("Ftp/PrintFile", "PrinterTmp"):
        check(os.path.isdir(os.path.join(user.drive_e, made)), f"the steps made no E:\\{made}")


def new_document(user, before):
    """The one document spooled since before, waited for a bounded while."""
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        found = [d for d in spool.documents(user.spool) if d not in before]
        if found:
            time.sleep(0.5)  # a second one would be a fault
            found = [d for d in spool.documents(user.spool) if d not in before]
            check(len(found) == 1, f"{len(found)} documents spooled, not one: {found}")
            return found[0]
        time.sleep(0.2)
    raise AssertionError(f"no document reached {user.spool} within 60 s")


def page_text(path):
    done = subprocess.run(["gs", "-q", "-dBATCH", "-dNOPAUSE", "-dSAFER", "-sDEVICE=txtwrite",
                           "-dTextFormat=3", "-sOutputFile=-", path], capture_output=True,
                          timeout=120, check=True)
    return done.stdout.decode("utf-8", "replace")


def check_printed(user, folder, before, title, said):
    """The document a command spooled: its title, its pages with ink."""
    check("0 成功" in said, "no result 0 成功", said)
    path = new_document(user, before)
    check(spool.title(path) == title, f"spooled {spool.title(path)!r}, not {title!r}")
    pages = spool.page_count(path)
    check(pages >= 1 and spool.Page(path).ink() > 0, f"{path}: {pages} page(s), the first blank")
    leftovers = os.listdir(os.path.join(user.drive_e, "Ftp", "PrintFile"))
    check(not leftovers, f"left in E:\\Ftp\\PrintFile\\: {leftovers}")
    return path, pages


def run_commands(user, folder, source):
    fixtures = os.path.join(source, "tests", "windows", "fixtures")
    status, said = user.kxop(folder, "--help")
    for wanted in ("usage: kxop COMMAND", "proof FILE", "print JOB.xml", "preview --kind", "state"):
        check(status == 0 and wanted in said, f"kxop --help: status {status}, no {wanted!r}", said)
    print("kxop --help: 0")

    status, said = user.kxop(folder, "state")
    check(status == 0 and "0 成功" in said, f"kxop state: status {status}", said)
    print("kxop state: 0 成功")

    shutil.copy(os.path.join(source, "demo", "preview-params.xml"), user.home)
    status, said = user.kxop(folder, "preview", "--kind", "multi-contrast", "--dpi", "100",
                             "--params", HOME + "preview-params.xml", "--out", HOME + "pages")
    printed = [line.rsplit("\\", 1)[-1] for line in said.splitlines() if line.endswith(".png")]
    written = sorted(os.listdir(os.path.join(user.home, "pages")))
    check(status == 0 and printed and printed == written,
          f"kxop preview: status {status}, printed {printed}, wrote {written}", said)
    check(PngImage(os.path.join(user.home, "pages", written[0])).ink_box() is not None,
          f"{written[0]} is blank")
    print(f"kxop preview: {len(written)} PNG page(s)")

    shutil.copy(os.path.join(fixtures, "first.vec"), user.home)
    before = spool.documents(user.spool)
    status, said = user.kxop(folder, "proof", HOME + "first.vec", "--kind", "list")
    check(status == 0, f"kxop proof: status {status}", said)
    path, pages = check_printed(user, folder, before, "first.vec", said)
    text = page_text(path)
    missing = [code for code in FIRST_CODES if code not in text]
    check(not missing, f"the proof's page lacks the labels {missing}: printed blank (step 4)?")
    check(os.path.isfile(os.path.join(user.home, "first.vec")), "proof consumed the user's file")
    print(f"kxop proof: 0, first.vec spooled, {pages} page(s), codes labelled")

    for name in ("one.vec", "two.vec"):
        shutil.copy(os.path.join(fixtures, name), os.path.join(user.drive_e, "Ftp", "PrintFile"))
    with open(os.path.join(user.home, "job.xml"), "w", encoding="utf-8") as f:
        f.write(JOB)
    before = spool.documents(user.spool)
    status, said = user.kxop(folder, "print", HOME + "job.xml")
    check(status == 0, f"kxop print: status {status}", said)
    _, pages = check_printed(user, folder, before, "one、two.vec", said)
    print(f"kxop print: 0, the merged text sheet spooled, {pages} page(s), inputs consumed")

    status, said = user.kxop(folder, "state")
    check(status == 0 and "0 成功" in said, f"kxop state after the jobs: status {status}", said)


# Fonts of the fixtures under the names the commands give, a name outside
# ASCII among them.
FONTS = {"字体.ttf": "tests/windows/fixtures/proof.ttf",
         "proof.ttc": "tests/windows/fixtures/proof.ttc",
         "proof.otf": "tests/windows/fixtures/proof.otf",
         "old.ttf": "kxop/review/tests/fixtures/old.ttf",
         "new.ttf": "kxop/review/tests/fixtures/new.ttf"}
# arguments, the documents it spools by title (none: it prints none), and
# the environment it runs in: a proof split into jobs of two codes.
FONT_COMMANDS = [
    (["proof", "字体.ttf", "--kind", "list"], ["Proof TrueType Regular.vecx"], {}),
    (["proof", "proof.ttc", "--index", "1", "--kind", "contrast", "--ref", "proof.otf",
      "--codes", "7231-788D"], ["Proof Member One Regular #1.vecx"], {}),
    (["proof", "字体.ttf", "--kind", "list"],
     [f"Proof TrueType Regular part {n} of 3.vecx" for n in (1, 2, 3)],
     {"OUTPUT_PRINT_CODES_PER_JOB": "2"}),
    (["proof", "字体.ttf", "--kind", "library"], ["Proof TrueType Regular.vecx"], {}),
    (["proof", "new.ttf", "--ref", "old.ttf", "--changed"],
     ["new.ttf.vecx", "kxop sheet changes.sheet"], {}),
    (["proof", "new.ttf", "--ref", "old.ttf", "--changed", "--context"],
     ["new.ttf.vecx", "kxop sheet changes.sheet",
      "context、U+5509 old、U+5509 new、U+57C3 old、U+57C3 new、U+7FF1 old、U+7FF1 new、"
      "U+764C old、U+764C new.vecx"], {}),
    (["changes", "old.ttf", "new.ttf"], [], {}),
    (["changes", "old.ttf", "new.ttf", "--context", "lines", "--unencoded"], [], {}),
    (["coverage", "字体.ttf", "--repertoire", "gb2312"], [], {}),
]
# Refusals: arguments and exit status; they say what scripts/kxop says.
FONT_REFUSALS = [
    (["proof", "missing.ttf", "--kind", "list"], 2),
    (["proof", "proof.ttc", "--index", "9", "--kind", "list"], 1),
    (["proof", "字体.ttf", "--kind", "list", "--codes", "4E00-"], 2),
    (["proof", "字体.ttf", "--ref", "old.ttf", "--changed", "--kind", "list"], 2),
]


def linux_run(source, build, native, work, arguments, env, status=0):
    """scripts/kxop on the same command and files: its standard output and
    error."""
    env = dict(os.environ, OUTPUT_PRINT_BUILD=build, OUTPUT_PRINT_NATIVE_BUILD=native, **env)
    out = ["--out", "pdf"] if arguments[0] == "proof" else []
    done = subprocess.run([os.path.join(source, "scripts", "kxop"), *arguments, *out], cwd=work,
                          env=env, capture_output=True, timeout=300)
    check(done.returncode == status, f"scripts/kxop {arguments}: status {done.returncode}",
          done.stderr.decode("utf-8", "replace"))
    return done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


def linux_answer(source, build, native, work, arguments, env):
    """What scripts/kxop says: its standard output, and the lines of standard
    error about the fonts."""
    out, err = linux_run(source, build, native, work, arguments, env)
    return answer_lines(out), font_lines(err)


def exe_run(user, folder, arguments, env=None):
    """kxop.exe's exit status, standard output and error."""
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        status = subprocess.run(["wine", os.path.join(folder, "bin", "kxop.exe"), *arguments],
                                cwd=folder, env=dict(user.env, **(env or {})), stdout=out,
                                stderr=err, timeout=300).returncode
        out.seek(0)
        err.seek(0)
        return (status, out.read().decode("utf-8").replace("\r\n", "\n"),
                err.read().decode("utf-8").replace("\r\n", "\n"))


def refusal_lines(said):
    """What a refusal says, less the help it points to, which is named after
    the program the user ran."""
    return [line for line in said.splitlines() if not line.startswith("kxop: try ")]


def answer_lines(said):
    """Standard output less the files a Linux proof wrote and the results of
    the DLL's calls."""
    return [line.replace("\\", "/") for line in said.splitlines()
            if not re.match(r"(.*\.(pdf|png)|\d+ \S+|.* sent)$", line)]


def font_lines(said):
    return [line for line in said.splitlines()
            if line.startswith(("glyph_maker:", "kxop: made ", "kxop: warning: "))
            or " codes, more than one built font holds " in line]


def new_documents(user, before, count):
    """The documents spooled since before, once count of them are there."""
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        found = [d for d in spool.documents(user.spool) if d not in before]
        if len(found) >= count:
            return found
        time.sleep(0.2)
    raise AssertionError(f"fewer than {count} documents reached {user.spool} within 60 s")


def run_font_commands(user, folder, source, build, native, work):
    linux = os.path.join(work, "linux")
    os.makedirs(linux)
    for name, fixture in FONTS.items():
        for where in (folder, linux):
            shutil.copy(os.path.join(source, fixture), os.path.join(where, name))
    for arguments, titles, env in FONT_COMMANDS:
        before = spool.documents(user.spool)
        status, said_out, said_err = exe_run(user, folder, arguments, env)
        what = f"kxop.exe {' '.join(arguments)}"
        check(status == 0, f"{what}: status {status}", said_out + said_err)
        expected_out, expected_lines = linux_answer(source, build, native, linux, arguments, env)
        check(answer_lines(said_out) == expected_out,
              f"{what} answers otherwise than scripts/kxop",
              "\n".join(answer_lines(said_out)) + "\n---\n" + "\n".join(expected_out))
        check(font_lines(said_err) == expected_lines,
              f"{what} says otherwise of the fonts than scripts/kxop",
              "\n".join(font_lines(said_err)) + "\n---\n" + "\n".join(expected_lines))
        printed = sorted(spool.title(d) for d in new_documents(user, before, len(titles)))
        check(printed == sorted(titles), f"{what} spooled {printed}, not {titles}", said_err)
        leftovers = os.listdir(os.path.join(user.drive_e, "Ftp", "PrintFile"))
        check(not leftovers, f"{what} left in E:\\Ftp\\PrintFile\\: {leftovers}")
        print(f"{what}: 0, as scripts/kxop answers, {len(titles)} document(s)")
    for arguments, expected in FONT_REFUSALS:
        status, _, said = exe_run(user, folder, arguments)
        what = f"kxop.exe {' '.join(arguments)}"
        check(status == expected, f"{what}: status {status}, not {expected}", said)
        _, linux_said = linux_run(source, build, native, linux, arguments, {}, expected)
        check(refusal_lines(said) == refusal_lines(linux_said),
              f"{what} says otherwise than scripts/kxop", f"{said}---\n{linux_said}")
        check(refusal_lines(said), f"{what} says nothing")
        print(f"{what}: {status}, as scripts/kxop refuses it")


def main(source, build, native):
    locales = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout
    check(re.search(r"^zh_CN\.utf-?8$", locales, re.M | re.I),
          "the zh_CN.UTF-8 locale is missing; run scripts/install-deps.sh as root")
    work = os.path.join(build, "package-user")
    user = User(work)
    if os.path.isdir(user.prefix):
        user.run(["wineserver", "-k"], build)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(user.spool)
    os.makedirs(user.drive_e)
    package = make_zip(build, work)
    try:
        status, said = user.run(["wineboot", "-i"], work)
        check(status == 0, f"wineboot: status {status}", said)
        user.run(["wineserver", "-w"], work)
        folder = unzip(package, user.home)
        os.symlink(user.drive_e, os.path.join(user.prefix, "dosdevices", "e:"))
        # A fresh prefix: no sample printer yet.
        status, said = user.kxop(folder, "state")
        check(status == 1 and "94 " in said, f"kxop state before the steps: status {status}", said)
        follow_readme(user, folder, work)
        run_commands(user, folder, source)
        run_font_commands(user, folder, source, build, native, work)
    finally:
        user.run(["wineserver", "-k"], work)
    print(f"{os.path.basename(package)}: tried as a user in a fresh prefix")


if __name__ == "__main__":
    main(*sys.argv[1:4])
