"""Turns the documents the virtual printer spooled into PDF and PNG pages.

usage: collect.py SPOOL_DIR OUT_DIR [--since LIST_FILE]
Writes NN-title.pdf and NN-title-P.png per document and prints one line per
document (file, title, pages). With --since, documents listed in LIST_FILE
(one file name per line, as written by --list) are skipped.
"""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(__file__))
import spool  # noqa: E402


def safe_name(title):
    name = re.sub(r"[^\w.+-]+", "_", title or "untitled").strip("_")
    return name[:60] or "untitled"


def main(argv):
    if len(argv) == 3 and argv[1] == "--list":
        print("\n".join(os.path.basename(p) for p in spool.documents(argv[2])))
        return 0
    if len(argv) not in (3, 5):
        print(__doc__, file=sys.stderr)
        return 2
    spool_dir, out_dir = argv[1], argv[2]
    skip = set()
    if len(argv) == 5:
        with open(argv[4]) as f:
            skip = {line.strip() for line in f if line.strip()}
    os.makedirs(out_dir, exist_ok=True)
    existing = len([n for n in os.listdir(out_dir) if n.endswith(".pdf")])
    for path in spool.documents(spool_dir):
        if os.path.basename(path) in skip:
            continue
        existing += 1
        title = spool.title(path)
        pages = spool.page_count(path)
        stem = os.path.join(out_dir, f"{existing:02d}-{safe_name(title)}")
        subprocess.run(["ps2pdf", path, stem + ".pdf"], check=True)
        spool.render_png(path, stem, dpi=100, first=1, last=max(pages, 1))
        print(f"{os.path.basename(stem)}.pdf\t{title}\t{pages} page(s)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
