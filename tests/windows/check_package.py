"""The release as an integrator gets it: output_print-VERSION-win32.zip made
by CPack from this build, unzipped into a fresh folder. Every module carries
a version resource and no debug sections; the headers, import library, .def,
package config and docs are there; the sample host builds from the package's
files alone (find_package(output_print) with the compiler the README names)
and, run under Wine beside the DLLs, draws a preview.

usage: check_package.py SOURCE_DIR BUILD_DIR VERSION
"""
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "support"))
from package_zip import make_zip, unzip  # noqa: E402

MODULES = ["bin/output_print.dll", "bin/GlyphForge.dll", "bin/glyph_depot.dll", "bin/kxop.exe",
           "bin/glyph_maker.exe", "bin/kxop_review.exe", "wine/install_printer.exe"]
FILES = MODULES + [
    "include/output_print.h", "include/output_print_gdi.h", "include/output_print_gdi_shaping.h",
    "include/output_print_kind_rows.h", "include/output_print_result_rows.h",
    "include/output_print_results.h",
    "lib/liboutput_print.dll.a", "lib/output_print.def",
    "lib/cmake/output_print/output_print-config.cmake",
    "lib/cmake/output_print/output_print-config-version.cmake",
    "doc/README.md", "doc/host-integration.md", "doc/job-description.md",
    "sample/CMakeLists.txt", "sample/sample_host.cpp",
    "wine/op_laserjet.ppd", "wine/font_replacements.sh", "wine/font_replacements.tsv",
]
COMPILER = "i686-w64-mingw32-g++-posix"


def run(command, **options):
    done = subprocess.run(command, capture_output=True, text=True, timeout=600, **options)
    if done.returncode != 0:
        raise AssertionError(f"{' '.join(command)}: status {done.returncode}\n"
                             f"{done.stdout}{done.stderr}")
    return done.stdout


def check_modules(folder, version):
    major, minor, patch = version.split(".")
    for module in MODULES:
        path = os.path.join(folder, module)
        resource = run(["i686-w64-mingw32-windres", "-i", path, "-O", "rc"])
        name = os.path.basename(module)
        for wanted in (f"FILEVERSION {major}, {minor}, {patch}, 0",
                       f"PRODUCTVERSION {major}, {minor}, {patch}, 0",
                       f'VALUE "OriginalFilename", "{name}"', f'VALUE "FileVersion", "{version}"',
                       'BLOCK "080404B0"', "VALUE \"Translation\", 0x804, 1200"):
            assert wanted in resource, f"{module}: no {wanted!r} in its version resource"
        sections = run(["i686-w64-mingw32-objdump", "-h", path])
        assert ".debug" not in sections, f"{module} carries debug sections"


def build_and_run_sample(source, build, folder, work):
    sample_build = os.path.join(work, "sample-build")
    run(["cmake", "-S", os.path.join(folder, "sample"), "-B", sample_build, "-G", "Ninja",
         "-DCMAKE_SYSTEM_NAME=Windows", f"-DCMAKE_CXX_COMPILER={COMPILER}",
         f"-DCMAKE_PREFIX_PATH={folder}"])
    run(["ninja", "-C", sample_build])
    # Beside the DLLs, as a host is installed.
    host = os.path.join(folder, "bin", "sample_host.exe")
    shutil.copy(os.path.join(sample_build, "sample_host.exe"), host)
    said = run([os.path.join(source, "scripts", "wine-run.sh"), build, host, "preview.bmp"],
               cwd=os.path.join(folder, "bin"))
    match = re.search(r"text sheet previewed on \d+x\d+ pixels: (\d+) dark", said)
    assert match and int(match.group(1)) > 0, said
    assert os.path.getsize(os.path.join(folder, "bin", "preview.bmp")) > 0


def main(source, build, version):
    work = os.path.join(build, "package-test")
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    path = make_zip(build, work)
    name, folder = os.path.basename(path), unzip(path, os.path.join(work, "unzipped"))
    assert name == f"output_print-{version}-win32.zip", name
    missing = [f for f in FILES if not os.path.isfile(os.path.join(folder, f))]
    assert not missing, f"not in the package: {missing}"
    check_modules(folder, version)
    build_and_run_sample(source, build, folder, work)
    print(f"{name}: modules versioned and stripped, sample host built and previewed")


if __name__ == "__main__":
    main(*sys.argv[1:4])
