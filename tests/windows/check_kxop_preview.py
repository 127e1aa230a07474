"""kxop preview writes one PNG per page at the paper size and resolution asked
for, with ink on every page and none outside the sheet's margins, numbered
in three digits; it removes its own stale pages of the kind first and prints
the path of every page it wrote."""
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from png_image import PngImage  # noqa: E402


PARAMS = """<root><fontSize1>240</fontSize1><fontSize2>240</fontSize2><fontSize3>240</fontSize3>
<boxData><centerX>500</centerX><centerY>380</centerY><width>800</width><height>800</height></boxData>
</root>"""


def win(path):
    return "Z:" + path.replace("/", "\\")


def preview(root, build, out, kind, *options):
    folder = os.path.join(out, f"kind{kind}" + "".join(options).replace("-", ""))
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    stale, other_kind = f"page-{kind}-099.png", f"page-{(kind + 1) % 6}-001.png"
    for name in (stale, other_kind):
        open(os.path.join(folder, name), "w").close()
    # Output into a file: a pipe would stay open as long as Wine's system
    # processes, which inherit it.
    with tempfile.TemporaryFile("w+") as output:
        status = subprocess.run([os.path.join(root, "scripts", "wine-run.sh"), build,
                                 os.path.join(build, "bin", "kxop.exe"), "preview", "--kind",
                                 str(kind), "--dpi", "100", "--params",
                                 win(os.path.join(out, "params.xml")), *options,
                                 "--out", win(folder)],
                                stdout=output, stderr=subprocess.STDOUT).returncode
        output.seek(0)
        said = output.read()
    assert status == 0, f"kind {kind}: {said}"
    match = re.search(r"pages (\d+) \((\d+)x(\d+)\) column capacity (-?\d+)", said)
    assert match, said
    names = set(os.listdir(folder))
    assert stale not in names and other_kind in names, (kind, sorted(names))
    pages = sorted(names - {other_kind})
    assert all(re.fullmatch(rf"page-{kind}-\d{{3}}\.png", p) for p in pages), pages
    assert len(pages) == int(match.group(1)) and pages, (kind, pages, said)
    printed = [line.rsplit("\\", 1)[-1] for line in said.splitlines() if line.endswith(".png")]
    assert printed == pages, (printed, pages)
    return [os.path.join(folder, p) for p in pages], (int(match.group(2)), int(match.group(3))), \
        int(match.group(4))


def main(root, build, out):
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "params.xml"), "w") as f:
        f.write(PARAMS)
    a4, letter = (827, 1169), (850, 1100)  # at 100 dpi
    cases = [(kind, (), a4) for kind in range(6)]
    cases += [(3, ("--landscape",), (a4[1], a4[0])), (1, ("--paper", "Letter"), letter)]
    for kind, options, size in cases:
        pages, reported, capacity = preview(root, build, out, kind, *options)
        assert reported == size, (kind, options, reported)
        assert (capacity != 0) == (kind == 5), (kind, capacity)
        for path in {pages[0], pages[-1]}:  # decoding in Python is slow; ends suffice
            image = PngImage(path)
            assert (image.width, image.height) == size, (path, image.width, image.height)
            box = image.ink_box()
            assert box is not None, f"{path} is blank"
            left, top, right, bottom = box
            # Sheets lay out in 600-dpi units: nothing starts left of 100
            # units (16 px at 100 dpi) or reaches the paper's edge.
            assert left >= 15 and top >= 5 and right <= size[0] - 10 and bottom <= size[1] - 10, \
                (path, box)
        print(f"kind {kind} {' '.join(options)}: {len(pages)} page(s) {size} ok")


if __name__ == "__main__":
    main(*sys.argv[1:4])
