# SPDX-License-Identifier: GPL-3.0-or-later
"""bravo.jpg: the end-of-match picture, the word bravo in dark red over
rolling red and yellow waves."""

import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import draw

RED = (215, 25, 20)
ORANGE = (245, 120, 20)
YELLOW = (255, 215, 40)


def waves(w, h):
    img = Image.new("RGB", (w, h))
    px = img.load()
    for y in range(h):
        for x in range(w):
            # Crests that roll across the picture, each band bending with them.
            bend = 16 * math.sin(x / 46.0 + y / 90.0) + 7 * math.sin(x / 17.0 - y / 60.0 + 1.3)
            t = (y + bend) / 44.0
            s = 0.5 + 0.5 * math.sin(2 * math.pi * t)
            # Sharper crests: the bands stay mostly red or yellow.
            s = draw.smoothstep(0.15, 0.85, s)
            c = draw.mix(RED, YELLOW, s)
            # Light on the rising side of each crest.
            lit = 0.5 + 0.5 * math.cos(2 * math.pi * t)
            c = draw.mix(c, (255, 250, 220), 0.18 * lit ** 6)
            px[x, y] = c
    return img


def picture():
    w, h = 433, 353
    img = waves(w, h)
    s = 3
    big = (w * s, h * s)
    mask = draw.text_mask("bravo", draw.BOLD_ITALIC, 150 * s, tracking=2 * s)
    mask = draw.fit_mask(mask, big[0] * 0.86, big[1] * 0.5)
    full = Image.new("L", big, 0)
    pos = ((big[0] - mask.width) // 2, (big[1] - mask.height) // 2 - 6 * s)
    full.paste(mask, pos)
    rim = draw.dilate(full, 5 * s)
    shadow = draw.shifted(rim, 6 * s, 8 * s).filter(ImageFilter.GaussianBlur(5 * s))
    layer = img.resize(big, Image.BICUBIC)
    layer.paste((60, 0, 0), (0, 0), shadow.point(lambda v: v * 2 // 3))
    layer.paste((255, 246, 215), (0, 0), rim)
    layer.paste((90, 0, 0), (0, 0), draw.dilate(full, s))
    fill = draw.vertical_gradient(big, [(0.0, (170, 10, 20)), (pos[1] / big[1], (170, 10, 20)),
                                        ((pos[1] + mask.height) / big[1], (80, 0, 8)), (1.0, (80, 0, 8))])
    fill = draw.bevel(fill, full, depth=4 * s, strength=1.0, light=(230, 80, 80), dark=(40, 0, 0))
    layer.paste(fill, (0, 0), full)
    return draw.down(layer, (w, h))
