#!/usr/bin/env python3
"""The Windows glyph maker under Wine makes the same glyph files, byte for
byte, and says the same, as the native one; and it opens a font whose name
is not ASCII under code page 936.

usage: check_glyph_maker.py SOURCE_DIR WIN32_BUILD NATIVE_BUILD WORK_DIR
"""
import pathlib
import shutil
import subprocess
import sys
import tempfile

source, win32, native, work = (pathlib.Path(a).resolve() for a in sys.argv[1:5])
FIXTURES = source / "suite_libraries/tests/fixtures"
FONTS = pathlib.Path("/usr/share/fonts")
FORMATS = ["vec", "vecx", "bec", "becx", "vlb", "blb"]
TIMEOUT = 300

# name, font, options, codes
CASES = [
    ("truetype", FONTS / "truetype/hanazono/HanaMinA.ttf", [], ["4E00-4E3F,3000-3003"]),
    ("member", FONTS / "truetype/wqy/wqy-zenhei.ttc", ["--index", "1"], ["41-5A", "4E00-4E3F"]),
    ("cff", FONTS / "opentype/urw-base35/NimbusRoman-Regular.otf", [], ["20-7E,A0-FF"]),
    # Every glyph: x87's excess precision moves a few controls of these.
    ("cff-all", FONTS / "opentype/urw-base35/Z003-MediumItalic.otf", [], ["all"]),
    ("cff-edge", FIXTURES / "edge_curves.otf", [], ["all"]),
    ("variable", FIXTURES / "variable.ttf", ["--axis", "wght=700"], ["all"]),
]

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message, file=sys.stderr)


def run(command, cwd):
    # Files, not pipes: the Wine services a program starts hold its pipes
    # open for seconds after it ends.
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        status = subprocess.run(command, cwd=cwd, stdout=out, stderr=err, timeout=TIMEOUT).returncode
        out.seek(0)
        err.seek(0)
        return subprocess.CompletedProcess(command, status, out.read(), err.read())


def native_maker(*args, cwd=None):
    return run([str(native / "suite_libraries/glyph_maker"), *args], cwd or work)


def windows_maker(*args, cwd=None):
    return run([str(source / "scripts/wine-run.sh"), str(win32), str(win32 / "bin/glyph_maker.exe"), *args],
               cwd or work)


def text(result, encoding="utf-8"):
    return (result.stdout.decode(encoding).replace("\r\n", "\n"), result.stderr.decode(encoding).replace("\r\n", "\n"))


def same_run(what, native_result, windows_result, windows_encoding="utf-8"):
    if native_result.returncode != windows_result.returncode:
        fail(f"{what}: exit status {windows_result.returncode} under Wine, {native_result.returncode} natively; "
             f"Wine said {windows_result.stderr[-400:]!r}")
        return False
    native_text, windows_text = text(native_result), text(windows_result, windows_encoding)
    if native_text != windows_text:
        fail(f"{what}: under Wine said {windows_text!r}, natively {native_text!r}")
        return False
    return True


def same_files(what, native_file, windows_file):
    a, b = native_file.read_bytes(), windows_file.read_bytes()
    if a != b:
        differing = sum(x != y for x, y in zip(a, b)) + abs(len(a) - len(b))
        fail(f"{what}: {differing} of {len(a)} bytes differ ({len(b)} under Wine)")
    elif not a:
        fail(f"{what}: empty glyph file")


def check_cases():
    for name, font, options, codes in CASES:
        if not font.is_file():
            fail(f"{name}: {font} is missing (scripts/install-deps.sh installs it)")
            continue
        describe = ["--describe", *options, str(font)]
        same_run(f"{name} --describe", native_maker(*describe), windows_maker(*describe))
        listing = ["--list", *options, str(font), *codes]
        same_run(f"{name} --list", native_maker(*listing), windows_maker(*listing))
        for kind in FORMATS:
            native_file, windows_file = work / f"{name}-native.{kind}", work / f"{name}-wine.{kind}"
            made = [native_maker(*options, str(font), str(native_file), *codes),
                    windows_maker(*options, str(font), str(windows_file), *codes)]
            if same_run(f"{name}.{kind}", *made) and made[0].returncode == 0:
                same_files(f"{name}.{kind}", native_file, windows_file)


def check_non_ascii_name():
    """字体.otf opens by its name in code page 936, and messages name it so."""
    folder = work / "non-ascii"
    folder.mkdir()
    shutil.copyfile(FIXTURES / "edge_curves.otf", folder / "字体.otf")
    native_made = native_maker(str(FIXTURES / "edge_curves.otf"), str(folder / "native.vecx"), "all")
    windows_made = windows_maker("字体.otf", "字体.vecx", "all", cwd=folder)
    if windows_made.returncode != 0 or not (folder / "字体.vecx").is_file():
        fail(f"字体.otf: exit status {windows_made.returncode} under Wine, said {windows_made.stderr!r}")
    else:
        same_files("字体.vecx", folder / "native.vecx", folder / "字体.vecx")
    if native_made.returncode != 0:
        fail(f"edge_curves.otf natively: exit status {native_made.returncode}")
    same_run("--describe 字体.otf", native_maker("--describe", "字体.otf", cwd=folder),
             windows_maker("--describe", "字体.otf", cwd=folder))
    # A font that is not there: the message names it in GBK, as the console shows it.
    missing = windows_maker("缺失.otf", "out.vecx", "41", cwd=folder)
    expected = "cannot open font 缺失.otf".encode("gbk")
    if missing.returncode != 1 or expected not in missing.stderr:
        fail(f"缺失.otf: exit status {missing.returncode}, said {missing.stderr!r}, not {expected!r}")
    same_run("缺失.otf", native_maker("缺失.otf", "out.vecx", "41", cwd=folder), missing, windows_encoding="gbk")


def main():
    for program in (native / "suite_libraries/glyph_maker", win32 / "bin/glyph_maker.exe"):
        if not program.is_file():
            sys.exit(f"FAIL: {program} is missing: build both trees (scripts/build.sh)")
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    check_cases()
    check_non_ascii_name()
    if failures:
        sys.exit(f"{len(failures)} failures")
    print("glyph maker: the same glyph files and messages under Wine as natively")


main()
