"""Opt-in check of whole fonts as foundries ship them (scripts/check-whole-fonts.sh;
minutes per font, so not in the default test command): kxop proof of every
code of Noto Sans CJK SC (member 2 of the collection), of BabelStone Han and
of a code list file of every Noto code, as list sheets. Every code the font
maps is labelled exactly once, pages run in code order across the jobs a
proof is split into, and nothing stays in the input or temporary
directories.

usage: check_whole_fonts.py SOURCE_DIR BUILD_DIR NATIVE_BUILD_DIR OUT_DIR
"""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(__file__))
from check_kxop_fonts import leftovers  # noqa: E402
from check_kxop_proof import Kxop  # noqa: E402

NOTO = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
BABELSTONE = "/usr/share/fonts/truetype/babelstone/BabelStoneHan.ttf"


def page_labels(pdf):
    """The codes labelled on each page: the runs of text that are five
    hexadecimal digits (a label is a run of its own)."""
    run = subprocess.run(["gs", "-q", "-dBATCH", "-dNOPAUSE", "-dSAFER", "-sDEVICE=txtwrite",
                          "-dTextFormat=0", "-sOutputFile=-", pdf], check=True, capture_output=True)
    pages = []
    for page in run.stdout.decode("utf-8", "replace").split("<page>")[1:]:
        runs = ("".join(re.findall(r'<char [^>]*c="([^"]*)"', span))
                for span in page.split("<span ")[1:])
        pages.append([int(text, 16) for text in runs if re.fullmatch(r"[0-9A-F]{5}", text)])
    return pages


def mapped_codes(native, font, index):
    maker = os.path.join(native, "suite_libraries", "glyph_maker")
    run = subprocess.run([maker, "--list", "--index", index, font, "all"], check=True,
                         capture_output=True, text=True)
    return [int(word, 16) for word in run.stdout.split()]


def check_proof(kxop, what, arguments, codes, out, build):
    folder = os.path.join(out, what)
    run = kxop("proof", *arguments, "--kind", "list", "--dpi", "36", "--out", folder)
    if run.returncode != 0:
        raise AssertionError(f"{what}: status {run.returncode}\n{run.stderr[-3000:]}")
    pages = [page for pdf in sorted(p for p in run.stdout.split() if p.endswith(".pdf"))
             for page in page_labels(pdf)]
    labels = [code for page in pages for code in page]
    if sorted(labels) != sorted(codes) or len(labels) != len(set(labels)):
        raise AssertionError(f"{what}: {len(labels)} labels for {len(codes)} codes")
    for before, after in zip(pages, pages[1:]):
        if before and after and max(before) > min(after):
            raise AssertionError(f"{what}: pages out of code order at {max(before):X}")
    if leftovers(build):
        raise AssertionError(f"{what}: left behind {leftovers(build)}")
    print(f"{what}: {len(codes)} codes on {len(pages)} pages: ok", flush=True)


def main(source, build, native, out):
    kxop = Kxop(source, build, native, out)
    for font in (NOTO, BABELSTONE):
        if not os.path.isfile(font):
            raise AssertionError(f"{font} is missing: apt-get install fonts-noto-cjk "
                                 "fonts-babelstone-han")
    os.makedirs(out, exist_ok=True)
    noto = mapped_codes(native, NOTO, "2")
    check_proof(kxop, "noto-sc", [NOTO, "--index", "2"], noto, out, build)
    check_proof(kxop, "babelstone", [BABELSTONE], mapped_codes(native, BABELSTONE, "0"), out,
                build)
    code_file = os.path.join(out, "every-noto-code.txt")
    with open(code_file, "w") as f:
        f.write("".join(f"{code:04X}\n" for code in noto))
    check_proof(kxop, "noto-code-file", [NOTO, "--index", "2", "--codes", code_file], noto, out,
                build)


if __name__ == "__main__":
    main(*sys.argv[1:5])
