#!/usr/bin/python3
"""Draw the program icon: a small window with a resistor and an input box.

Writes
  assets/app.ico                 three classic images, in this order:
                                 32x32 2 colours, 32x32 16 colours,
                                 16x16 16 colours
  assets/icons/NxN/rescalc.png   the same artwork for the desktop icon
                                 theme (16, 32, and 48/64/128/256 scaled
                                 up from the 16 and 32 px pixel art)

The ICO is assembled by hand with struct, because PIL only writes 32-bit
PNG-in-ICO images and the low-colour BMP-style entries are what old shells
and resource compilers expect.  The artwork is plain pixel art on a grid of
palette indices, so every run writes the same bytes.

Usage: python3 tools/draw_icon.py   (needs Debian's python3-pil for the PNGs)
"""

import os
import struct

from PIL import Image

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")

# The standard 16-colour VGA palette, in the Windows order.
VGA = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
BLACK, MAROON, NAVY, SILVER, GREY, WHITE = 0, 1, 4, 7, 8, 15
MONO = [(0, 0, 0), (0xFF, 0xFF, 0xFF)]
CLEAR = None   # transparent: AND mask bit set, colour index 0


class Canvas:
    def __init__(self, size):
        self.size = size
        self.px = [[CLEAR] * size for _ in range(size)]

    def put(self, x, y, c):
        if 0 <= x < self.size and 0 <= y < self.size:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        """Filled rectangle, corners inclusive."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, c)

    def frame(self, x0, y0, x1, y1, c):
        self.rect(x0, y0, x1, y0, c)
        self.rect(x0, y1, x1, y1, c)
        self.rect(x0, y0, x0, y1, c)
        self.rect(x1, y0, x1, y1, c)

    def line(self, x0, y0, x1, y1, c):
        """Bresenham line, end points inclusive."""
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.put(x0, y0, c)
            if (x0, y0) == (x1, y1):
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def polyline(self, pts, c):
        for a, b in zip(pts, pts[1:]):
            self.line(*a, *b, c)


def window_32(mono):
    """32x32: a window with a title bar, a resistor and an input box.

    In the 2-colour image index 0 is black and 1 is white; the layout is the
    same, with the grey and blue areas folded into black or white.
    """
    k = Canvas(32)
    ink, paper = (0, 1) if mono else (BLACK, WHITE)
    title = ink if mono else NAVY
    face = paper if mono else SILVER
    if not mono:
        # A one-pixel drop shadow to the lower right.
        k.rect(30, 4, 30, 29, GREY)
        k.rect(3, 29, 30, 29, GREY)
    k.frame(1, 2, 29, 28, ink)
    k.rect(2, 3, 28, 8, title)
    k.rect(4, 5, 13, 6, paper if mono else SILVER)      # caption text
    k.rect(23, 4, 27, 7, paper if mono else SILVER)     # close button
    k.line(24, 5, 26, 6, ink)
    k.line(24, 6, 26, 5, ink)
    k.rect(2, 9, 28, 9, ink)
    k.rect(2, 10, 28, 27, face)

    # A resistor: leads and a zigzag across the client area.
    wire = ink if mono else MAROON
    k.polyline([(4, 15), (8, 15), (9, 13), (11, 17), (13, 13), (15, 17),
                (17, 13), (19, 17), (21, 13), (22, 15), (26, 15)], wire)

    # A sunken input box with a text cursor.
    if mono:
        k.frame(5, 20, 25, 25, ink)
        k.rect(6, 21, 24, 24, paper)
    else:
        k.rect(5, 20, 25, 20, GREY)
        k.rect(5, 20, 5, 25, GREY)
        k.rect(6, 21, 24, 21, BLACK)
        k.rect(6, 21, 6, 24, BLACK)
        k.rect(5, 25, 25, 25, WHITE)
        k.rect(25, 20, 25, 25, WHITE)
        k.rect(7, 22, 24, 24, WHITE)
    k.rect(9, 22, 9, 23, ink)
    return k


def window_16():
    """16x16: the same window, with the details reduced to a few pixels."""
    k = Canvas(16)
    k.rect(15, 2, 15, 15, GREY)
    k.rect(1, 15, 15, 15, GREY)
    k.frame(0, 1, 14, 14, BLACK)
    k.rect(1, 2, 13, 4, NAVY)
    k.rect(2, 3, 6, 3, SILVER)          # caption text
    k.rect(11, 3, 12, 3, SILVER)        # close button
    k.rect(1, 5, 13, 5, BLACK)
    k.rect(1, 6, 13, 13, SILVER)
    k.polyline([(2, 8), (3, 8), (4, 7), (5, 9), (6, 7), (7, 9), (8, 7),
                (9, 9), (10, 8), (12, 8)], MAROON)
    k.rect(3, 10, 12, 10, GREY)
    k.rect(3, 10, 3, 12, GREY)
    k.rect(4, 11, 12, 12, WHITE)
    k.rect(5, 11, 5, 12, BLACK)         # text cursor
    return k


def row_bytes(bits_per_px, width):
    return ((bits_per_px * width + 31) // 32) * 4


def pack_rows(rows, bpp):
    """Pack rows of small integers MSB-first, bottom-up, each row padded."""
    out = bytearray()
    for row in reversed(rows):
        stride = row_bytes(bpp, len(row))
        buf = bytearray(stride)
        per_byte = 8 // bpp
        for x, v in enumerate(row):
            shift = 8 - bpp * (x % per_byte + 1)
            buf[x // per_byte] |= v << shift
        out += buf
    return bytes(out)


def icon_image(canvas, bpp, palette):
    """One BMP-style icon image: header, palette, XOR bitmap, AND mask."""
    n = canvas.size
    colours = [[0 if c is CLEAR else c for c in row] for row in canvas.px]
    mask = [[1 if c is CLEAR else 0 for c in row] for row in canvas.px]
    xor = pack_rows(colours, bpp)
    and_ = pack_rows(mask, 1)
    header = struct.pack("<IiiHHIIiiII", 40, n, 2 * n, 1, bpp, 0,
                         len(xor) + len(and_), 0, 0, 0, 0)
    pal = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    assert len(palette) == 1 << bpp
    return header + pal + xor + and_


def write_ico(path, images):
    """images: list of (canvas, bpp, palette)."""
    blobs = [icon_image(*im) for im in images]
    offset = 6 + 16 * len(images)
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    for (canvas, bpp, _), blob in zip(images, blobs):
        n = canvas.size
        out += struct.pack("<BBBBHHII", n % 256, n % 256, 1 << bpp, 0, 1, bpp,
                           len(blob), offset)
        offset += len(blob)
    for blob in blobs:
        out += blob
    with open(path, "wb") as f:
        f.write(out)


def to_png(canvas, path, scale=1):
    n = canvas.size
    im = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    for y, row in enumerate(canvas.px):
        for x, c in enumerate(row):
            if c is not CLEAR:
                im.putpixel((x, y), VGA[c] + (255,))
    if scale != 1:
        im = im.resize((n * scale, n * scale), Image.NEAREST)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    # No time stamps or other ancillary chunks, so the bytes are stable.
    im.save(path, "PNG", optimize=True)


def main():
    mono32, col32, col16 = window_32(True), window_32(False), window_16()
    ico = os.path.join(ASSETS, "app.ico")
    write_ico(ico, [(mono32, 1, MONO), (col32, 4, VGA), (col16, 4, VGA)])
    written = [ico]
    for canvas, scale, size in ((col16, 1, 16), (col32, 1, 32),
                                (col16, 3, 48), (col32, 2, 64),
                                (col32, 4, 128), (col32, 8, 256)):
        path = os.path.join(ASSETS, "icons", f"{size}x{size}", "rescalc.png")
        to_png(canvas, path, scale)
        written.append(path)
    for path in written:
        print(f"{os.path.relpath(path, ROOT)}: {os.path.getsize(path)} bytes")


if __name__ == "__main__":
    main()
