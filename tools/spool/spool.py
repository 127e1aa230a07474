"""Reads what the virtual printer spooled: titles, pages, rendered pixels."""
import glob
import os
import re
import subprocess


def documents(spool_dir):
    """The spooled PostScript files, in printing order."""
    return sorted(glob.glob(os.path.join(spool_dir, "*.ps")))


def title(path):
    """The document name; the driver writes names beyond ASCII as a
    PostScript string of ANSI (GBK) bytes."""
    with open(path, "rb") as f:
        for line in f:
            if line.startswith(b"%%Title: "):
                raw = line[9:].rstrip(b"\r\n")
                if raw.startswith(b"(") and raw.endswith(b")"):
                    raw = re.sub(rb"\\([0-7]{1,3}|.)", _unescape, raw[1:-1])
                return _gbk_text(raw)
    return None


def _gbk_text(raw):
    """The printer driver cuts a long name at a byte count, which may leave
    the first byte of a character at its end: that byte is dropped."""
    try:
        return raw.decode("gbk")
    except UnicodeDecodeError as error:
        if error.start == len(raw) - 1:
            return raw[:-1].decode("gbk", "replace")
        return raw.decode("gbk", "replace")


def _unescape(match):
    escaped = match.group(1)
    if escaped[:1].isdigit():
        return bytes([int(escaped, 8) & 0xFF])
    return {b"n": b"\n", b"r": b"\r", b"t": b"\t"}.get(escaped, escaped)


def page_count(path):
    with open(path, "rb") as f:
        return sum(1 for line in f if line.startswith(b"%%Page: "))


def find_by_title(spool_dir, wanted):
    """The last document spooled under that title."""
    found = [p for p in documents(spool_dir) if title(p) == wanted]
    if not found:
        raise AssertionError(f"no document titled {wanted!r} in {spool_dir}")
    return found[-1]


def render_png(path, out_prefix, dpi=100, first=1, last=1):
    """Renders pages with Ghostscript; returns the PNG paths."""
    subprocess.run(["gs", "-q", "-dBATCH", "-dNOPAUSE", "-dSAFER", "-sDEVICE=png16m",
                    f"-r{dpi}", f"-dFirstPage={first}", f"-dLastPage={last}",
                    f"-sOutputFile={out_prefix}-%d.png", path], check=True)
    return [f"{out_prefix}-{n}.png" for n in range(1, last - first + 2)]


class Page:
    """One page as grey pixels, read from Ghostscript's raw PGM output."""

    def __init__(self, path, page=1, dpi=72):
        data = subprocess.run(["gs", "-q", "-dBATCH", "-dNOPAUSE", "-dSAFER",
                               "-sDEVICE=pgmraw", f"-r{dpi}", f"-dFirstPage={page}",
                               f"-dLastPage={page}", "-sOutputFile=-", path],
                              check=True, capture_output=True).stdout
        header, rest = [], data
        while len(header) < 4:  # magic, width, height, maximum; comments skipped
            rest = rest.lstrip()
            if rest.startswith(b"#"):
                rest = rest.split(b"\n", 1)[1]
                continue
            field, rest = rest.split(maxsplit=1) if len(header) < 3 else rest.split(b"\n", 1)
            header.append(field)
        if header[0] != b"P5":
            raise AssertionError("Ghostscript gave no page")
        self.width, self.height = int(header[1]), int(header[2])
        self.pixels = rest[: self.width * self.height]
        self.dpi = dpi

    def ink(self, left=0, top=0, right=None, bottom=None):
        """Dark pixels inside the box (pixel coordinates, right/bottom exclusive)."""
        right = self.width if right is None else right
        bottom = self.height if bottom is None else bottom
        count = 0
        for y in range(max(0, top), min(self.height, bottom)):
            row = self.pixels[y * self.width + max(0, left): y * self.width + min(self.width, right)]
            count += sum(1 for v in row if v < 128)
        return count

    def ink_box(self):
        """(left, top, right, bottom) of all ink, or None for a blank page."""
        xs, ys = [], []
        for y in range(self.height):
            row = self.pixels[y * self.width:(y + 1) * self.width]
            dark = [x for x, v in enumerate(row) if v < 128]
            if dark:
                xs += [dark[0], dark[-1]]
                ys.append(y)
        if not ys:
            return None
        return min(xs), ys[0], max(xs) + 1, ys[-1] + 1

    def ink_lines(self, top=0, bottom=None):
        """Bands of rows with ink between top and bottom: (top, bottom, left, right)."""
        bottom = self.height if bottom is None else bottom
        bands, current = [], None
        for y in range(top, bottom):
            row = self.pixels[y * self.width:(y + 1) * self.width]
            dark = [x for x, v in enumerate(row) if v < 128]
            if dark and current:
                current = [current[0], y + 1, min(current[2], dark[0]), max(current[3], dark[-1] + 1)]
            elif dark:
                current = [y, y + 1, dark[0], dark[-1] + 1]
            elif current:
                bands.append(tuple(current))
                current = None
        if current:
            bands.append(tuple(current))
        return bands
