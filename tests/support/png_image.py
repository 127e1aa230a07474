"""A small PNG reader (8-bit grey, RGB or RGBA, not interlaced) for checking
the pages a preview wrote, without an imaging library."""
import struct
import zlib


class PngImage:
    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        if data[:8] != b"\x89PNG\r\n\x1a\n":
            raise AssertionError(f"{path} is not a PNG file")
        pos, idat = 8, b""
        while pos < len(data):
            length, kind = struct.unpack(">I4s", data[pos:pos + 8])
            body = data[pos + 8:pos + 8 + length]
            if kind == b"IHDR":
                self.width, self.height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
                if depth != 8 or interlace or colour not in (0, 2, 6):
                    raise AssertionError(f"{path}: unsupported PNG layout")
                self.channels = {0: 1, 2: 3, 6: 4}[colour]
            elif kind == b"IDAT":
                idat += body
            pos += 12 + length
        self.grey = self._unfilter(zlib.decompress(idat))

    def _unfilter(self, raw):
        bpp, stride = self.channels, self.width * self.channels
        rows, previous, pos = [], bytearray(stride), 0
        for _ in range(self.height):
            kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
            pos += 1 + stride
            for i in range(stride):
                left = line[i - bpp] if i >= bpp else 0
                up = previous[i]
                upper_left = previous[i - bpp] if i >= bpp else 0
                if kind == 1:
                    line[i] = (line[i] + left) & 0xFF
                elif kind == 2:
                    line[i] = (line[i] + up) & 0xFF
                elif kind == 3:
                    line[i] = (line[i] + (left + up) // 2) & 0xFF
                elif kind == 4:
                    p = left + up - upper_left
                    pa, pb, pc = abs(p - left), abs(p - up), abs(p - upper_left)
                    pred = left if pa <= pb and pa <= pc else (up if pb <= pc else upper_left)
                    line[i] = (line[i] + pred) & 0xFF
            rows.append(bytes(line[0::bpp]))  # the first channel is dark enough for ink
            previous = line
        return rows

    def ink_box(self):
        """(left, top, right, bottom) of dark pixels, or None for a blank page."""
        xs, ys = [], []
        for y, row in enumerate(self.grey):
            dark = [x for x, v in enumerate(row) if v < 128]
            if dark:
                xs += [dark[0], dark[-1]]
                ys.append(y)
        return None if not ys else (min(xs), ys[0], max(xs) + 1, ys[-1] + 1)
