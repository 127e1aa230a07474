"""Page 1 of every printed sheet kind, rendered by Ghostscript: ink where the
sheet puts its codes, glyphs and headers, none beyond the page rectangle.
The documents are those that sheet_print_test kept as sheets/kind-N.ps."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "spool"))
import spool  # noqa: E402

# A4 portrait, 600 dpi, a 12 pt unprintable margin: the content rectangle in
# device units is (200, 200, 4558, 6616); blocks and rules start at x = 100.
RIGHT, BOTTOM = 4558, 6616


def pt(device):
    return 12 + device * 72 // 600


# Where each kind must put ink, in device units (left, top, right, bottom),
# at 12 pt glyphs and 9 pt codes (a code column 187 wide).
EXPECTED_INK = {
    0: {"first reference grid row": (200, 205, 2000, 305)},
    1: {"code column": (100, 200, 287, 6000), "glyph column": (287, 200, 387, 6000)},
    2: {"code column": (100, 200, 287, 6000), "reference column": (287, 200, 387, 6000),
        "tested column": (387, 200, 487, 6000)},
    3: {"first line": (200, 200, RIGHT, 300)},
    4: {"first row": (200, 200, RIGHT, 300)},
    5: {"title": (100, 100, RIGHT, 220), "caption": (100, 240, RIGHT, 315),
        "code column": (100, 340, 287, 6000), "glyph columns": (287, 340, 1000, 6000)},
}


def main(build_dir, out_dir):
    sheets = os.path.join(build_dir, "wine", "run", "sheets")
    os.makedirs(out_dir, exist_ok=True)
    for kind, regions in EXPECTED_INK.items():
        path = os.path.join(sheets, f"kind-{kind}.ps")
        assert os.path.exists(path), f"kind {kind} was not printed: {path}"
        print("rendered:", spool.render_png(path, os.path.join(out_dir, f"kind-{kind}"))[0])
        page = spool.Page(path, dpi=72)
        assert (page.width, page.height) == (595, 842), (kind, page.width, page.height)
        for what, (left, top, right, bottom) in regions.items():
            ink = page.ink(pt(left), pt(top), pt(right), pt(bottom))
            assert ink > 50, f"kind {kind}: no ink in the {what} ({ink})"
        # Nothing left of x = 100, right of the content, or below the page number.
        box = page.ink_box()
        assert box[0] >= pt(100) - 1 and box[2] <= pt(RIGHT) + 2, (kind, box)
        assert box[1] >= pt(80) and box[3] <= pt(BOTTOM + 100), (kind, box)
        print(f"kind {kind} page 1 ok:", box)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
