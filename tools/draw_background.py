#!/usr/bin/python3
"""Draw assets/background.jpg: a harbour at dusk behind the main window.

The scene is built from plain shapes (gradients, polygons, lines) at three
times the final size and scaled down, which gives smooth edges without any
antialiasing support in ImageDraw.  Nothing here is random or time-dependent,
so every run writes the same bytes.

The window shows the left 474 x 382 px of the 512 x 384 image; the labels,
fields and buttons sit on top of the sky, so the sky stays a quiet gradient
and the detail is kept low, along the horizon.

Usage: python3 tools/draw_background.py   (needs Debian's python3-pil)
"""

import math
import os
import random

from PIL import Image, ImageDraw, ImageFilter

W, H = 512, 384          # final size
S = 3                    # supersampling factor
SW, SH = W * S, H * S
HORIZON = 286            # y of the far shore line, in final pixels

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "background.jpg")


def s(v):
    """Final-pixel coordinate to supersampled coordinate."""
    return int(round(v * S))


def lerp(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def gradient(stops, t):
    """Colour at t in [0, 1] along a list of (position, rgb) stops."""
    for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
        if t <= p1:
            return lerp(c0, c1, (t - p0) / (p1 - p0) if p1 > p0 else 0.0)
    return stops[-1][1]


SKY = [
    (0.00, (14, 24, 62)),     # deep blue at the top
    (0.40, (38, 48, 102)),
    (0.66, (96, 72, 124)),    # dusky violet
    (0.84, (198, 108, 104)),  # rose
    (0.95, (240, 150, 82)),   # orange near the horizon
    (1.00, (250, 182, 104)),
]

SILHOUETTE = (30, 28, 52)     # bridge steel, far shore
SHORE = (52, 40, 70)
PODIUM = (70, 52, 62)
SHELL_LIT = (246, 232, 212)   # sunlit face of a roof shell
SHELL_SHADE = (196, 170, 164) # face turned away from the sun
SHELL_EDGE = (150, 122, 124)
SHELL_REAR = (226, 204, 194)  # the rear hall, a little further from the light
SHELL_REAR_SHADE = (184, 158, 158)


def draw_sky(img):
    d = ImageDraw.Draw(img)
    hy = s(HORIZON)
    for y in range(hy + 1):
        d.line([(0, y), (SW, y)], fill=gradient(SKY, y / hy))

    # A soft glow where the sun has just set, low behind the bridge.
    glow = Image.radial_gradient("L").resize((s(420), s(220)))
    glow = glow.point(lambda v: int(max(0, 255 - v) ** 2 / 255 * 0.55))
    warm = Image.new("RGB", glow.size, (255, 196, 120))
    img.paste(warm, (s(330 - 210), s(HORIZON - 110)), glow)


def draw_far_shore(d):
    # Low hills along the horizon, from a sum of sines so they look natural.
    pts = [(0, s(HORIZON))]
    for x in range(0, W + 1, 2):
        h = (3.0 + 2.2 * math.sin(x / 37.0) + 1.6 * math.sin(x / 13.0 + 1.3)
             + 1.2 * math.sin(x / 71.0 + 0.4))
        pts.append((s(x), s(HORIZON - max(0.5, h))))
    pts.append((SW, s(HORIZON)))
    d.polygon(pts, fill=SHORE)


def bezier(p0, p1, p2, n=40):
    """Points along a quadratic Bezier curve."""
    out = []
    for i in range(n + 1):
        t = i / n
        a, b, c = (1 - t) ** 2, 2 * (1 - t) * t, t * t
        out.append((a * p0[0] + b * p1[0] + c * p2[0],
                    a * p0[1] + b * p1[1] + c * p2[1]))
    return out


def shell(d, x_left, width, height, base, lit):
    """One sail-shaped roof shell, its tip leaning out to the left.

    The seaward edge rises almost straight to the tip; the back edge sweeps
    down to the right in a wide convex arc.  A rib from the tip to the foot
    splits the shell into a sunlit and a shaded face.
    """
    tip = (x_left + width * 0.22, base - height)
    right = (x_left + width, base)
    front = bezier((x_left, base), (x_left + width * 0.30, base - height * 0.50), tip, 16)
    back = bezier(tip, (x_left + width * 0.80, base - height * 0.78), right)
    outline = front + back[1:]
    rib = bezier(tip, (x_left + width * 0.40, base - height * 0.55),
                 (x_left + width * 0.46, base), 24)
    lit_c, shade_c = (SHELL_LIT, SHELL_SHADE) if lit else (SHELL_REAR, SHELL_REAR_SHADE)
    d.polygon([(s(x), s(y)) for x, y in outline], fill=shade_c)
    # The face behind the rib catches the last light from the west.
    lit_face = rib + list(reversed(back))[:-1]
    d.polygon([(s(x), s(y)) for x, y in lit_face], fill=lit_c)
    d.line([(s(x), s(y)) for x, y in outline], fill=SHELL_EDGE, width=S)


def draw_opera_house(d):
    base = HORIZON - 6
    # Podium on the point, with a darker band of glass at the top.
    d.polygon([(s(44), s(HORIZON + 1)), (s(56), s(base)), (s(214), s(base)),
               (s(226), s(HORIZON + 1))], fill=PODIUM)
    d.rectangle([s(56), s(base - 1), s(214), s(base + 1)], fill=(92, 70, 78))
    # Two halls side by side, the rear one smaller and further back; within
    # each hall the shells shrink towards the land, and each overlaps the
    # one behind it, so they are drawn from the back forward.
    halls = [
        # (x_left, width, height), seaward shell first
        ([(134, 34, 30), (154, 30, 23), (172, 26, 16), (188, 22, 10)], False),
        ([(62, 40, 46), (86, 38, 37), (108, 34, 28), (128, 28, 19)], True),
    ]
    for parts, lit in halls:
        for x, w, h in reversed(parts):
            shell(d, x, w, h, base, lit)


def arch_y(x, x0, x1, top, foot):
    """Height of a parabolic arch at x, with feet at x0 and x1."""
    u = (2 * x - x0 - x1) / (x1 - x0)
    return top + (foot - top) * u * u


def draw_bridge(d):
    x0, x1 = 262, 452          # where the arch meets the pylons
    deck = HORIZON - 20
    top_upper, top_lower = HORIZON - 78, HORIZON - 68
    foot_upper, foot_lower = deck - 8, HORIZON - 2
    line = SILHOUETTE

    # Upper and lower chords of the arch.
    steps = 60
    xs = [x0 + (x1 - x0) * i / steps for i in range(steps + 1)]
    up = [(x, arch_y(x, x0, x1, top_upper, foot_upper)) for x in xs]
    lo = [(x, arch_y(x, x0, x1, top_lower, foot_lower)) for x in xs]
    d.line([(s(x), s(y)) for x, y in up], fill=line, width=s(2.2))
    d.line([(s(x), s(y)) for x, y in lo], fill=line, width=s(2.2))

    # Truss between the chords: verticals and alternating diagonals.
    panels = 16
    for i in range(panels + 1):
        x = x0 + (x1 - x0) * i / panels
        yu = arch_y(x, x0, x1, top_upper, foot_upper)
        yl = arch_y(x, x0, x1, top_lower, foot_lower)
        d.line([(s(x), s(yu)), (s(x), s(yl))], fill=line, width=s(1.0))
        if i < panels:
            xn = x0 + (x1 - x0) * (i + 1) / panels
            ynl = arch_y(xn, x0, x1, top_lower, foot_lower)
            ynu = arch_y(xn, x0, x1, top_upper, foot_upper)
            if i < panels // 2:
                d.line([(s(x), s(yu)), (s(xn), s(ynl))], fill=line, width=s(0.7))
            else:
                d.line([(s(x), s(yl)), (s(xn), s(ynu))], fill=line, width=s(0.7))

    # Hangers from the arch down to the deck, where the arch is above it.
    for i in range(1, panels):
        x = x0 + (x1 - x0) * i / panels
        yl = arch_y(x, x0, x1, top_lower, foot_lower)
        if yl < deck - 1:
            d.line([(s(x), s(yl)), (s(x), s(deck))], fill=line, width=s(0.6))

    # The deck runs through the arch and on past the pylons to the shores.
    d.rectangle([s(226), s(deck - 1.2), s(W), s(deck + 1.8)], fill=line)
    for x in range(232, W, 10):
        if x0 - 14 <= x <= x1 + 14:
            continue
        d.line([(s(x), s(deck + 1.8)), (s(x), s(HORIZON))], fill=line, width=s(1.2))

    # Granite pylons at each end of the arch.
    for px in (x0 - 12, x1 + 1):
        d.rectangle([s(px), s(deck - 24), s(px + 11), s(HORIZON)], fill=(58, 46, 64))
        d.rectangle([s(px + 1), s(deck - 27), s(px + 10), s(deck - 24)], fill=(58, 46, 64))
        d.rectangle([s(px + 4), s(deck - 18), s(px + 7), s(deck - 9)], fill=(84, 62, 74))


def draw_water(img):
    """Mirror the scene into the water, broken up by gentle ripples."""
    hy = s(HORIZON)
    above = img.crop((0, 0, SW, hy)).transpose(Image.FLIP_TOP_BOTTOM)
    above = above.filter(ImageFilter.GaussianBlur(S * 1.2))
    water = Image.new("RGB", (SW, SH - hy))
    deep = (12, 18, 44)
    for y in range(SH - hy):
        depth = y / (SH - hy)
        # Rows further away are squashed together, as on a real surface.
        src = min(above.height - 1, int(y * 1.15))
        shift = int(S * 3.0 * math.sin(y / (S * 2.3)) * (0.3 + depth))
        row = above.crop((0, src, SW, src + 1))
        water.paste(row, (shift, y))
        if shift > 0:
            water.paste(row.crop((0, 0, 1, 1)).resize((shift, 1)), (0, y))
        elif shift < 0:
            water.paste(row.crop((SW - 1, 0, SW, 1)).resize((-shift, 1)), (SW + shift, y))
    tint = Image.new("RGB", water.size)
    td = ImageDraw.Draw(tint)
    for y in range(water.height):
        td.line([(0, y), (SW, y)], fill=deep)
    mask = Image.new("L", water.size)
    md = ImageDraw.Draw(mask)
    for y in range(water.height):
        t = y / water.height
        md.line([(0, y), (SW, y)], fill=int(255 * (0.38 + 0.5 * t)))
    water = Image.composite(tint, water, mask)

    # Glints of the sunset on the water below the glow: short broken dashes,
    # spreading wider and fading as they come nearer.  The generator has a
    # fixed seed, so the pattern is the same on every run.
    rng = random.Random(1984)
    d = ImageDraw.Draw(water)
    y = 3.0
    i = 0
    while y < H - HORIZON - 6:
        spread = 18 + 2.2 * i
        fade = min(1.0, y / (H - HORIZON) * 1.3)
        for _ in range(2 + i % 2):
            cx = 330 + rng.uniform(-spread, spread)
            half = rng.uniform(3, 10) * (1 - 0.4 * fade)
            c = lerp((250, 196, 128), deep, 0.15 + 0.7 * fade)
            d.line([(s(cx - half), s(y)), (s(cx + half), s(y))], fill=c, width=S)
        i += 1
        y += 2.5 + 0.22 * i
    img.paste(water, (0, hy))


def main():
    img = Image.new("RGB", (SW, SH))
    draw_sky(img)
    d = ImageDraw.Draw(img)
    draw_far_shore(d)
    draw_bridge(d)
    draw_opera_house(d)
    draw_water(img)
    # A thin dark line where the far shore meets the water.
    d = ImageDraw.Draw(img)
    d.line([(0, s(HORIZON)), (SW, s(HORIZON))], fill=(120, 80, 96), width=S)

    out = img.resize((W, H), Image.LANCZOS)
    # Baseline JFIF, 4:2:0, no EXIF; optimised Huffman tables keep it small.
    out.save(OUT, "JPEG", quality=85, optimize=True, progressive=False,
             subsampling="4:2:0", dpi=(96, 96))
    print(f"{os.path.relpath(OUT, ROOT)}: {os.path.getsize(OUT)} bytes")


if __name__ == "__main__":
    main()
