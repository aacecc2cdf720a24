# SPDX-License-Identifier: GPL-3.0-or-later
"""The game's name in gold relief, the background it stands on and the banner."""

import math
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import draw

GOLD = [(0.0, (255, 247, 190)), (0.42, (255, 206, 70)), (0.5, (226, 142, 18)),
        (0.78, (255, 200, 72)), (1.0, (255, 236, 150))]
OUTLINE = (58, 26, 4)

TEAL_DARK = (9, 38, 44)


def gold_letters(text, height, tracking_ratio=0.10, scale=3):
    """The name in gold relief with a dark rim; returns an RGBA picture whose
    ink is `height` pixels high (shadow and rim included)."""
    s = height * scale
    rim = max(2, s // 22)
    core = draw.text_mask(text, draw.HEAVY, int(s * 1.3), stroke=0,
                          tracking=int(s * tracking_ratio))
    core = draw.fit_mask(core, 10_000, s - 2 * rim - s // 14)
    pad = rim + s // 10
    w, h = core.width + 2 * pad, core.height + 2 * pad
    mask = Image.new("L", (w, h), 0)
    mask.paste(core, (pad, pad))
    outer = draw.dilate(mask, rim)

    fill = draw.vertical_gradient((w, h), [(0.0, GOLD[0][1])] +
                                  [(pad / h + p * (core.height / h), c) for p, c in GOLD[1:-1]] +
                                  [(1.0, GOLD[-1][1])])
    lit = draw.bevel(fill, mask, depth=s / 16, strength=0.9,
                     light=(255, 255, 235), dark=(150, 78, 0))

    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    # Drop shadow first, then the rim, then the gold face.
    shadow = draw.shifted(outer, s // 28, s // 18).filter(ImageFilter.GaussianBlur(s / 30))
    shadow = shadow.point(lambda v: v * 3 // 4)
    out.paste((0, 0, 0, 255), (0, 0), shadow)
    out.paste(OUTLINE + (255,), (0, 0), outer)
    out.paste(lit, (0, 0), mask)
    # A thin bright line inside the rim catches the light on the upper edges.
    edge = ImageChops.subtract(mask, draw.shifted(mask, s // 60 + 1, s // 60 + 1))
    out.paste((255, 255, 230, 255), (0, 0), edge.point(lambda v: v // 2))
    out = out.crop(out.getbbox())
    return out.resize((max(1, round(out.width / scale)), height), Image.LANCZOS)


def woven_ground(w, h, seed):
    """A basket weave of teal and blue-green slats, slightly irregular like
    real cane, with a darker inset panel where the play area lies."""
    rnd = random.Random(seed)
    cell = 30
    slats = 3
    cols = w // cell + 2
    rows = h // cell + 2
    # Per-slat tint and fibre phase so the weave is not mechanically even.
    tint = {(i, j, k): rnd.uniform(-0.06, 0.06)
            for i in range(cols) for j in range(rows) for k in range(slats)}
    phase = {(i, j, k): rnd.uniform(0, 6.28)
             for i in range(cols) for j in range(rows) for k in range(slats)}
    teal = (24, 138, 136)
    blue = (22, 102, 132)
    img = Image.new("RGB", (w, h))
    px = img.load()
    noise = [rnd.uniform(-5, 5) for _ in range(4096)]
    for y in range(h):
        j, v = divmod(y, cell)
        for x in range(w):
            i, u = divmod(x, cell)
            horizontal = (i + j) % 2 == 0
            across, along = (v, u) if horizontal else (u, v)
            k = across * slats // cell
            t = (across * slats % cell) / cell
            base = teal if horizontal else blue
            # Round slats: brighter along their middle line.
            shade = 0.62 + 0.5 * math.sin(math.pi * t) ** 0.8
            # They dip under the crossing slats at both ends of the cell.
            a = along / cell
            shade *= 1.0 - 0.38 * (1 - draw.smoothstep(0.0, 0.2, a)) - 0.38 * draw.smoothstep(0.8, 1.0, a)
            # Fine fibres along the slat.
            ph = phase[(i, j, k)]
            fib = 0.04 * math.sin(along * 1.9 + ph) + 0.03 * math.sin(along * 5.3 + 2 * ph)
            f = shade * (1 + tint[(i, j, k)] + fib)
            n = noise[(x * 7 + y * 131) & 4095]
            px[x, y] = tuple(max(0, min(255, int(c * f + n))) for c in base)
    return img


def inset_panel(img, box, radius=14):
    """Darken a rounded box of the ground into a calm panel with an engraved
    rim, so white text and the board's grid read well over it."""
    w, h = img.size
    x0, y0, x1, y1 = box
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).rounded_rectangle(box, radius, fill=255)
    soft = mask.filter(ImageFilter.GaussianBlur(1.2))
    panel = draw.vertical_gradient((w, h), [(0.0, (6, 30, 38)), (y0 / h, (8, 40, 48)),
                                            (y1 / h, (4, 22, 30)), (1.0, (4, 22, 30))])
    # A faint trace of the weave survives under the panel.
    faint = Image.blend(panel, img, 0.14)
    out = Image.composite(faint, img, soft)
    # Engraved rim: a dark line on the top-left inner edge, a light one bottom right.
    rim = Image.new("L", (w, h), 0)
    ImageDraw.Draw(rim).rounded_rectangle(box, radius, outline=255, width=3)
    light = ImageChops.multiply(rim, draw.shifted(mask, -3, -3).point(lambda v: 255 - v))
    dark = ImageChops.multiply(rim, draw.shifted(mask, 3, 3).point(lambda v: 255 - v))
    out.paste((120, 220, 210), (0, 0), light.filter(ImageFilter.GaussianBlur(0.8)).point(lambda v: v * 2 // 3))
    out.paste((0, 8, 12), (0, 0), dark.filter(ImageFilter.GaussianBlur(0.8)))
    # Shadow cast by the ground onto the panel's upper edge.
    inner_shadow = draw.shifted(mask.point(lambda v: 255 - v), 5, 6).filter(ImageFilter.GaussianBlur(5))
    inner_shadow = ImageChops.multiply(inner_shadow, mask).point(lambda v: v * 3 // 5)
    out.paste((0, 0, 0), (0, 0), inner_shadow)
    return out


def vignette(img, strength=0.35):
    w, h = img.size
    m = Image.new("L", (w, h), 0)
    ImageDraw.Draw(m).ellipse((-w * 0.15, -h * 0.1, w * 1.15, h * 1.15), fill=255)
    m = m.filter(ImageFilter.GaussianBlur(w / 10))
    dark = Image.new("RGB", (w, h), (0, 0, 0))
    return Image.composite(img, Image.blend(img, dark, strength), m)


def background():
    """fond.jpg: the name across the top of a woven teal ground."""
    w, h = 595, 574
    img = woven_ground(w, h, seed=4101)
    img = vignette(img, 0.30)
    # The play area: the scrolling text box and the board's grid lie inside.
    img = inset_panel(img, (38, 66, 556, 494))
    # A dark band behind the name so the gold stands out from the weave.
    band = Image.new("L", (w, h), 0)
    ImageDraw.Draw(band).rectangle((0, 0, w, 62), fill=200)
    band = band.filter(ImageFilter.GaussianBlur(10))
    img = Image.composite(Image.new("RGB", (w, h), (4, 26, 34)), img, band)
    title = gold_letters("KADRO", 61, tracking_ratio=0.22)
    img.paste(title, ((w - title.width) // 2, 2), title)
    return img


def banner():
    """banniere.jpg: the name in large gold letters on black, with a teal glow."""
    w, h = 612, 88
    img = Image.new("RGB", (w, h), (0, 0, 0))
    title = gold_letters("KADRO", 76, tracking_ratio=0.22)
    x, y = (w - title.width) // 2, (h - title.height) // 2
    halo = Image.new("L", (w, h), 0)
    halo.paste(title.getchannel("A"), (x, y))
    halo = halo.filter(ImageFilter.GaussianBlur(9)).point(lambda v: min(255, v * 2) * 2 // 3)
    img.paste((20, 150, 150), (0, 0), halo)
    # Two thin teal rules frame the name like a marquee.
    d = ImageDraw.Draw(img)
    for yy, c in ((5, (30, 120, 125)), (h - 6, (30, 120, 125))):
        for xx in range(w):
            t = 1 - abs(xx - w / 2) / (w / 2)
            d.point((xx, yy), fill=draw.mix((0, 0, 0), c, draw.smoothstep(0, 0.6, t)))
    img.paste(title, (x, y), title)
    return img
