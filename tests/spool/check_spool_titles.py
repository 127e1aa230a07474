"""The title of a spooled document as the printer driver wrote it: ANSI
(GBK) bytes in a PostScript string, escaped, and cut at a byte count that
may fall inside a character."""
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(sys.argv[1], "tools", "spool"))
import spool  # noqa: E402

CASES = [
    (b"(plain)", "plain"),
    (b"(\\326\\320\\316\\304)", "\u4e2d\u6587"),
    # cut after the first byte of a third character: that byte goes
    (b"(\\326\\320\\316\\304\\326)", "\u4e2d\u6587"),
    (b"(a\\(b\\) \\\\c)", "a(b) \\c"),
    (b"(\\377x)", "\ufffdx"),
]

failed = 0
with tempfile.TemporaryDirectory() as folder:
    path = os.path.join(folder, "doc.ps")
    for written, expected in CASES:
        with open(path, "wb") as document:
            document.write(b"%!PS-Adobe-3.0\n%%Title: " + written + b"\n%%Pages: 0\n")
        got = spool.title(path)
        if got != expected:
            print(f"FAIL: %%Title: {written!r} read as {got!r}, expected {expected!r}")
            failed += 1
sys.exit(1 if failed else 0)
