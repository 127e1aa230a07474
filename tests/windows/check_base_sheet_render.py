"""The printed base sheet, rendered by Ghostscript: header, grid and page
number where the sheet puts them, nothing outside the printable area."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "spool"))
import spool  # noqa: E402


def main(build_dir, out_dir):
    spool_dir = os.path.join(build_dir, "wine", "run", "spool")
    path = spool.find_by_title(spool_dir, "Base sheet")
    os.makedirs(out_dir, exist_ok=True)
    print("rendered:", spool.render_png(path, os.path.join(out_dir, "base-sheet"))[0])

    page = spool.Page(path, dpi=72)  # one pixel per PostScript point
    # A4 portrait with a 12 pt unprintable margin; device units are 600 dpi.
    assert (page.width, page.height) == (595, 842), (page.width, page.height)
    box = page.ink_box()
    assert box is not None, "page 1 is blank"
    left, top, right, bottom = box
    assert left >= 12 and top >= 12 and right <= 583 and bottom <= 830, box

    def pt(device):  # device units to points, from the printable corner
        return 12 + device * 72 // 600

    # Title and subtitle above the rule, the grid below it, the page number
    # at the bottom of the content area.
    assert page.ink(0, pt(80), 595, pt(300)) > 200, "no header"
    assert page.ink(pt(200), pt(500), pt(1200), pt(1500)) > 200, "no glyphs at the grid's start"
    assert page.ink(250, pt(6616), 345, pt(6616) + 20) > 10, "no page number"
    print("base sheet page 1 ok:", box)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
