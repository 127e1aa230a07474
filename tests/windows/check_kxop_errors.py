"""Bad invocations and bad jobs of kxop, as a user meets them through
scripts/kxop under Wine: each ends with its exit status (0 success, 1 the job
or the DLL failed or gave nothing, 2 a usage error) and a message that names
the cause and the file or key concerned. Warnings leave a job running.

usage: check_kxop_errors.py SOURCE_DIR BUILD_DIR NATIVE_BUILD_DIR OUT_DIR
"""
import os
import shutil
import subprocess
import sys

GOOD = "<printFiles><f>first.vec</f></printFiles>"

# Files of the work folder the rows use.
WORK_FILES = {
    "broken.xml": "<root>\n<sampleType>1</sampleType>\n<printFiles><f>first.vec</printFiles></root>",
    "missing.xml": "<root><sampleType>3</sampleType><printFiles><f>missing.vec</f></printFiles></root>",
    "kind7.xml": f"<root><sampleType>7</sampleType>{GOOD}</root>",
    "copies0.xml": f"<root><copies>0</copies>{GOOD}</root>",
    "corrupt.xml": "<root><sampleType>1</sampleType>"
                   "<printFiles><f>first.vec</f><f>corrupt.vec</f></printFiles></root>",
    "warnings.xml": f"<root><sampleType>1</sampleType><fontsize1>240</fontsize1>"
                    f"<codesFile>codes.txt</codesFile>{GOOD}</root>",
    "unsigned.txt": "啊阿\n",
    "huge.xml": "<root><fontSize1>20000</fontSize1></root>",
    "notes.txt": "not a glyph file",
    "good.xml": f"<root><sampleType>3</sampleType>{GOOD}</root>",
}
NAME_OUTSIDE_GBK = "<root><printFiles><f>\ua66e.vec</f></printFiles></root>"  # ꙮ
FACE_OUTSIDE_GBK = "<root><fontName>\ua66e</fontName></root>"

# arguments, files put into the input directory, exit status, texts on
# standard error (or standard output for --help), and what is taken from the
# environment for the row: the default printer, or a folder of drive E:
ROWS = [
    (["frobnicate"], [], 2, ["unknown command 'frobnicate'"]),
    (["--help"], [], 0, ["Exit status: 0 success", "scripts/kxop proof FONT"]),
    (["proof", "{fonts}/proof.ttf"], [], 2, ["proof needs --kind"]),
    (["proof", "missing.ttf", "--kind", "list"], [], 2, ["cannot find missing.ttf"]),
    (["proof", "{fonts}/proof.ttf", "--kind", "9"], [], 2, ["--kind takes a number or a name"]),
    (["proof", "{fonts}/proof.ttf", "--kind", "list", "--codes", "4G00"], [], 2,
     ["4G00 is not a hexadecimal code"]),
    (["proof", "{fonts}/proof.ttf", "--kind", "list", "--codes=FFF0-FFF5"], [], 1,
     ["proof.ttf has no glyph for any of the 6 codes"]),
    (["proof", "{fonts}/proof.ttc", "--index", "5", "--kind", "list"], [], 1,
     ["proof.ttc has 2 members (--index 0 to 1), no member 5"]),
    (["proof", "notes.txt", "--kind", "list"], [], 2, ["notes.txt is no glyph file"]),
    (["proof", "{fixtures}/first.vec", "--kind", "text", "--codes", "unsigned.txt"], [], 2,
     ["--codes FILE picks the codes of a bold-and-thin sheet"]),
    (["codes", "unsigned.txt"], [], 0,
     ["unsigned.txt: UTF-8 without a signature, which a job reads as ANSI (GBK) text"]),
    (["testprint", "--kind", "multi-contrast"], [], 2, ["testprint does not print kind 5"]),
    (["preview", "--kind", "list", "--params", "huge.xml", "--out", "pages"], [], 1,
     ["the list preview drew no glyph on any page"]),
    (["preview", "--kind", "text", "--params", "face.xml", "--out", "pages"], [], 2,
     ["face.xml: '\ua66e' has a character that the ANSI code page 936 lacks"]),
    (["print", "nothere.xml"], [], 2, ["cannot read nothere.xml"]),
    (["print", "broken.xml"], ["first.vec"], 1,
     ["broken.xml: not well-formed XML at line 3, column 37: invalid closing tag name"]),
    (["print", "missing.xml"], [], 1,
     ["missing.xml: root.printFiles names missing.vec, which is not in the input directory"]),
    (["print", "kind7.xml"], ["first.vec"], 1, ["kind7.xml: root.sampleType 7 names no kind"]),
    (["print", "copies0.xml"], ["first.vec"], 1, ["root.copies is 0: nothing would be printed"]),
    (["print", "corrupt.xml"], ["first.vec", "corrupt.vec"], 1,
     ["corrupt.xml: 62 ", "spooled first.vec, 1 page(s)",
      "kxop: output_print.dll: SingleVECToVLB returned 0: E:\\Ftp\\PrintFile\\corrupt.vec, "
      "E:\\PrinterTmp\\"]),
    (["print", "outside.xml"], [], 2,
     ["outside.xml: '\ua66e.vec' has a character that the ANSI code page 936 lacks"]),
    (["print", "good.xml"], ["first.vec"], 1,
     ["good.xml: 54 初始化对话框错误 (no default printer)",
      "output_print.dll: PrintDlgW returned 0 (CommDlgExtendedError 0x1008): document first.vec"],
     "no printer"),
    (["testprint", "--kind", "text"], [], 1,
     ["no default printer: testprint prints on the default printer"], "no printer"),
    (["print", "good.xml"], ["first.vec"], 1,
     ["the temporary directory E:\\PrinterTmp\\ is missing; jobs need it: mkdir E:\\PrinterTmp"],
     "no PrinterTmp"),
    (["proof", "{fixtures}/first.vec", "--kind", "list"], [], 1,
     ["the input directory E:\\Ftp\\PrintFile\\ is missing; jobs need it: "
      "mkdir E:\\Ftp\\PrintFile"], "no PrintFile"),
    (["print", "warnings.xml", "--collect=collected"], ["first.vec"], 0,
     ["warning: warnings.xml: unknown key root.fontsize1 (ignored)", "collected/01-first.vec.pdf",
      "warning: warnings.xml: root.codesFile is read for kind 0 (bold-and-thin) only"]),
]


WINDOWS_KEY = r"HKCU\Software\Microsoft\Windows NT\CurrentVersion\Windows"


class Condition:
    """Takes something from the Wine environment for one row and puts it back."""

    def __init__(self, condition, drive_e, env):
        self.condition, self.drive_e, self.env = condition, drive_e, env
        # The spooler makes each document's spool file here when it starts.
        self.spool = os.path.join(env["WINEPREFIX"], "drive_c", "windows", "system32", "spool",
                                  "printers")

    def reg(self, *arguments):
        return subprocess.run(["wine", "reg", *arguments], env=self.env, capture_output=True,
                              text=True, timeout=60)

    def __enter__(self):
        if self.condition == "no printer":
            query = self.reg("query", WINDOWS_KEY, "/v", "Device")
            self.device = query.stdout.split("REG_SZ", 1)[1].strip()
            self.reg("delete", WINDOWS_KEY, "/v", "Device", "/f")
        elif self.condition == "no spool folder":
            os.rename(self.spool, self.spool + ".away")
            open(self.spool, "w").close()
        elif self.condition:
            folder = {"no PrinterTmp": "PrinterTmp", "no PrintFile": "Ftp/PrintFile"}[self.condition]
            self.folder = os.path.join(self.drive_e, folder)
            os.rename(self.folder, self.folder + ".away")
        return self

    def __exit__(self, *_):
        if self.condition == "no printer":
            self.reg("add", WINDOWS_KEY, "/v", "Device", "/t", "REG_SZ", "/d", self.device, "/f")
        elif self.condition == "no spool folder":
            os.remove(self.spool)
            os.rename(self.spool + ".away", self.spool)
        elif self.condition:
            os.rename(self.folder + ".away", self.folder)


def main(source, build, native, out):
    work = os.path.join(out, "errors")
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    for name, text in WORK_FILES.items():
        with open(os.path.join(work, name), "w", encoding="utf-8") as f:
            f.write(text)
    for name, text in (("outside.xml", NAME_OUTSIDE_GBK), ("face.xml", FACE_OUTSIDE_GBK)):
        with open(os.path.join(work, name), "w", encoding="utf-8") as f:
            f.write(text)
    fixtures = os.path.join(source, "tests", "windows", "fixtures")
    input_dir = os.path.join(build, "wine", "run", "drive_e", "Ftp", "PrintFile")
    env = dict(os.environ, OUTPUT_PRINT_BUILD=build, OUTPUT_PRINT_NATIVE_BUILD=native)
    wine_env = dict(env, WINEPREFIX=os.path.join(build, "wine", "prefix"), WINEDEBUG="-all")
    drive_e = os.path.join(build, "wine", "run", "drive_e")
    failures = []
    for arguments, inputs, status, texts, *condition in ROWS:
        for name in inputs:
            if name == "corrupt.vec":
                with open(os.path.join(input_dir, name), "w") as f:
                    f.write("not a glyph file")
            else:
                shutil.copy(os.path.join(fixtures, name), input_dir)
        condition = condition[0] if condition else None
        # scripts/kxop makes drive E:'s folders again, so a row without one
        # runs kxop.exe itself, which sees the Unix root as drive Z:.
        direct = condition in ("no PrinterTmp", "no PrintFile")
        where = "Z:" + fixtures if direct else fixtures
        arguments = [a.format(fonts=where, fixtures=where) for a in arguments]
        command = [os.path.join(source, "scripts", "kxop"), *arguments]
        if arguments[:1] == ["proof"]:
            command.append("--through-dll")  # the printed path's messages
        if direct:
            command = ["bash", "-c", 'source "$0" "$1" && shift && exec wine "$OP_BIN_DIR/kxop.exe" "$@"',
                       os.path.join(source, "scripts", "wine-env.sh"), build, *arguments]
        with Condition(condition, drive_e, wine_env):
            run = subprocess.run(command, cwd=work, env=env, capture_output=True, text=True,
                                 timeout=300)
        said = run.stdout + run.stderr
        missing = [t for t in texts if t not in said]
        if run.returncode != status or missing:
            failures.append(f"kxop {' '.join(arguments)}: status {run.returncode} (wanted "
                            f"{status}), missing {missing}\n{said}")
        else:
            print(f"kxop {' '.join(arguments)}: {status} ok")
        for name in os.listdir(input_dir):
            os.remove(os.path.join(input_dir, name))
    if failures:
        raise AssertionError("\n".join(failures))


if __name__ == "__main__":
    main(*sys.argv[1:5])
