"""Turns the documents the virtual printer spooled into PDF and PNG pages.

usage: collect.py SPOOL_DIR OUT_DIR [--since LIST_FILE] [--dpi N]
       collect.py --list SPOOL_DIR
Writes NN-title.pdf and NN-title-PPP.png per document, the pages rendered
from the PDF (so that landscape pages stand upright) at N dpi (default 150),
and prints one line per document (file, title, pages). With --since,
documents listed in LIST_FILE (one file name per line, as written by --list)
are skipped. NN goes on from the PDFs already in OUT_DIR.
"""
import argparse
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(__file__))
import spool  # noqa: E402


def safe_name(title):
    name = re.sub(r"[^\w.+-]+", "_", title or "untitled").strip("_")
    return name[:60] or "untitled"


class Collected:
    """One document as written: its PDF, title, page count and PNG pages."""

    def __init__(self, pdf, title, pages, pngs):
        self.pdf, self.title, self.pages, self.pngs = pdf, title, pages, pngs


def listed(spool_dir):
    """The names of the documents spooled so far, for a later skip."""
    return {os.path.basename(p) for p in spool.documents(spool_dir)}


class Incomplete(Exception):
    """A page or document that was not written (a full disk)."""


def complete(path):
    """Whether a PDF or PNG was written to its end: Ghostscript may leave a
    page cut short and still succeed."""
    try:
        with open(path, "rb") as written:
            written.seek(0, os.SEEK_END)
            written.seek(max(0, written.tell() - 32))
            tail = written.read()
    except OSError:
        return False
    return (b"IEND" if path.endswith(".png") else b"%%EOF") in tail


def render_pages(pdf, stem, dpi, pages, progress):
    """PNG pages of a PDF, with a progress line per page (Ghostscript says
    "Page N" as it starts each one); its messages go to stderr."""
    render = subprocess.Popen(["gs", "-dBATCH", "-dNOPAUSE", "-dSAFER", "-sDEVICE=png16m",
                               f"-r{dpi}", f"-sOutputFile={stem}-%03d.png", pdf],
                              stdout=subprocess.PIPE, text=True)
    banner = True  # Ghostscript's own lines before the first page
    for line in render.stdout:
        if line.startswith("Page "):
            banner = False
            if progress:
                progress(f"converting page {line.split()[1]} of {pages}")
        elif not banner:
            sys.stderr.write(line)
    if render.wait() != 0:
        raise subprocess.CalledProcessError(render.returncode, "gs")


def collect(spool_dir, out_dir, skip=(), dpi=150, progress=None):
    """Writes PDF and PNG pages of every document not in skip."""
    os.makedirs(out_dir, exist_ok=True)
    number = len([n for n in os.listdir(out_dir) if n.endswith(".pdf")])
    written = []
    for path in spool.documents(spool_dir):
        if os.path.basename(path) in skip:
            continue
        number += 1
        title = spool.title(path)
        pages = spool.page_count(path)
        stem = os.path.join(out_dir, f"{number:02d}-{safe_name(title)}")
        if progress:
            progress(f"writing {os.path.basename(stem)}.pdf ({pages} page(s))")
        subprocess.run(["ps2pdf", path, stem + ".pdf"], check=True, stdout=sys.stderr)
        render_pages(stem + ".pdf", stem, dpi, pages, progress)
        pngs = [f"{stem}-{n:03d}.png" for n in range(1, pages + 1)]
        missing = [p for p in [stem + ".pdf"] + pngs if not complete(p)]
        if missing:
            raise Incomplete(f"{len(missing)} file(s) not written, the first {missing[0]}")
        written.append(Collected(stem + ".pdf", title, pages, pngs))
    return written


def main(argv):
    if len(argv) == 3 and argv[1] == "--list":
        print("\n".join(sorted(listed(argv[2]))))
        return 0
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("spool_dir")
    parser.add_argument("out_dir")
    parser.add_argument("--since")
    parser.add_argument("--dpi", type=int, default=150)
    args = parser.parse_args(argv[1:])
    skip = set()
    if args.since:
        with open(args.since) as f:
            skip = {line.strip() for line in f if line.strip()}
    for document in collect(args.spool_dir, args.out_dir, skip, args.dpi):
        print(f"{os.path.basename(document.pdf)}\t{document.title}\t{document.pages} page(s)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
