"""kxop proof natively (kxop/linux/native_proof.py and kxop_pdf), read
back with poppler: every kind prints the font's characters as searchable
text in one PDF titled after the font, a proof split into jobs still makes
one PDF, and PNG pages come only when asked for.

usage: check_native_proof.py SOURCE_DIR NATIVE_BUILD
"""
import glob
import os
import subprocess
import sys
import tempfile

FONT_CHARS = "哎啊埃挨阿"  # all that fixtures/proof.ttf maps
KINDS = ["bold-and-thin", "list", "contrast", "text", "library", "multi-contrast"]


def check(condition, what):
    if not condition:
        raise AssertionError(what)


def main(source, native):
    font = os.path.join(source, "tests", "windows", "fixtures", "proof.ttf")
    proof = os.path.join(source, "kxop", "linux", "native_proof.py")
    for tool in ("pdftotext", "pdfinfo", "pdftoppm"):
        check(subprocess.run(["which", tool], capture_output=True).returncode == 0,
              f"{tool} is missing: run scripts/install-deps.sh")
    env = dict(os.environ, OUTPUT_PRINT_NATIVE_BUILD=native)

    def run(out, *arguments, **extra):
        done = subprocess.run([sys.executable, proof, "proof", font, "--out", out, *arguments],
                              env=dict(env, **extra), capture_output=True, text=True, timeout=300)
        check(done.returncode == 0, f"proof {arguments}: status {done.returncode}\n{done.stderr}")
        return done.stdout.splitlines()

    def text(pdf):
        return subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True,
                              check=True).stdout

    with tempfile.TemporaryDirectory() as work:
        for kind in KINDS:
            out = os.path.join(work, kind)
            written = run(out, "--kind", kind)
            check(written == [os.path.join(out, "Proof TrueType Regular.pdf")],
                  f"{kind}: wrote {written}, not one PDF named after the font")
            found = text(written[0])
            check(all(c in found for c in FONT_CHARS), f"{kind}: the PDF's text lacks some of "
                  f"{FONT_CHARS}:\n{found}")
            info = subprocess.run(["pdfinfo", written[0]], capture_output=True, text=True).stdout
            check("Title:           Proof TrueType Regular" in info, f"{kind}: title\n{info}")

        out = os.path.join(work, "split")
        written = run(out, "--kind", "list", OUTPUT_PRINT_CODES_PER_JOB="3")
        check(len(written) == 1, f"a split proof wrote {written}, not one PDF")
        with open(written[0], "rb") as pdf:
            raw = pdf.read()
        check(b"part 1 of 2" in raw and b"part 2 of 2" in raw, "a job's document is missing")
        check(all(c in text(written[0]) for c in FONT_CHARS), "a job's codes are missing")

        out = os.path.join(work, "png")
        written = run(out, "--kind", "text", "--png", "--dpi", "50")
        pngs = [p for p in written if p.endswith(".png")]
        check(pngs and all(os.path.isfile(p) for p in pngs), f"no PNG pages in {written}")
        check(sorted(glob.glob(os.path.join(out, "*"))) == sorted(written), "stray files")
        with open(pngs[0], "rb") as png:
            header = png.read(24)
        size = int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big")
        # 595 x 842 points at 50 dpi, rounded up.
    check(size == (414, 585), f"A4 at 50 dpi is 414 x 585 pixels, not {size}")
    print("native proofs: all kinds searchable, one PDF per proof, PNG only when asked")


if __name__ == "__main__":
    main(*sys.argv[1:3])
