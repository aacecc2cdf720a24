# SPDX-License-Identifier: GPL-3.0-or-later
"""Drawing helpers shared by the picture makers: fonts, supersampling,
gradients and the bevel lighting that gives the letters and icons relief."""

import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

FONT_DIRS = (
    "/usr/share/fonts/truetype/dejavu",
    "/usr/share/fonts/truetype/liberation2",
)

# Heavy face for titles, a plainer one for small words.
HEAVY = "DejaVuSans-Bold.ttf"
HEAVY_CONDENSED = "DejaVuSansCondensed-Bold.ttf"
PLAIN_BOLD = "LiberationSans-Bold.ttf"
BOLD_ITALIC = "LiberationSans-BoldItalic.ttf"


def font(name, size):
    for folder in FONT_DIRS:
        try:
            return ImageFont.truetype(f"{folder}/{name}", size)
        except OSError:
            continue
    raise SystemExit(f"font {name} not found (install fonts-dejavu-core and fonts-liberation2)")


def lerp(a, b, t):
    return a + (b - a) * t


def mix(c1, c2, t):
    return tuple(int(round(lerp(a, b, t))) for a, b in zip(c1, c2))


def smoothstep(e0, e1, x):
    if e1 == e0:
        return 0.0 if x < e0 else 1.0
    t = min(1.0, max(0.0, (x - e0) / (e1 - e0)))
    return t * t * (3 - 2 * t)


def text_mask(text, face, size, stroke=0, tracking=0):
    """White-on-black mask of a line of text, cropped to its ink.

    `tracking` adds space between letters: titles look better spread out."""
    f = font(face, size)
    widths = [f.getbbox(ch, stroke_width=stroke) for ch in text]
    total = sum(b[2] for b in widths) + tracking * (len(text) - 1) + 4 * stroke + 20
    height = size * 2 + 4 * stroke
    m = Image.new("L", (int(total), int(height)), 0)
    d = ImageDraw.Draw(m)
    x = 10 + stroke
    for ch, b in zip(text, widths):
        d.text((x, size // 2), ch, font=f, fill=255, stroke_width=stroke, stroke_fill=255)
        x += f.getlength(ch) + tracking
    return m.crop(m.getbbox())


def fit_mask(mask, box_w, box_h):
    """Scale a mask to fit a box, keeping its proportions."""
    w, h = mask.size
    k = min(box_w / w, box_h / h)
    return mask.resize((max(1, round(w * k)), max(1, round(h * k))), Image.LANCZOS)


def vertical_gradient(size, stops):
    """An RGB picture graded from top to bottom through (position, colour) stops."""
    w, h = size
    col = Image.new("RGB", (1, h))
    px = col.load()
    for y in range(h):
        t = y / max(1, h - 1)
        for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
            if p0 <= t <= p1:
                px[0, y] = mix(c0, c1, (t - p0) / max(1e-9, p1 - p0))
                break
    return col.resize((w, h))


def radial_gradient(size, centre, radius, inner, outer):
    w, h = size
    img = Image.new("RGB", size)
    px = img.load()
    cx, cy = centre
    for y in range(h):
        for x in range(w):
            t = min(1.0, math.hypot(x - cx, y - cy) / radius)
            px[x, y] = mix(inner, outer, t)
    return img


def radial_gradient_fast(size, centre, radius, inner, outer):
    """Same as radial_gradient, computed on a small grid and enlarged: the
    master drawings are large and a smooth ramp loses nothing by it."""
    w, h = size
    k = 8
    small = radial_gradient((max(1, w // k), max(1, h // k)), (centre[0] / k, centre[1] / k),
                            radius / k, inner, outer)
    return small.resize((w, h), Image.BILINEAR)


def shifted(img, dx, dy):
    out = Image.new(img.mode, img.size, 0)
    out.paste(img, (dx, dy))
    return out


def bevel(fill, mask, depth, strength=1.0, light=(255, 255, 255), dark=(0, 0, 0)):
    """Light a flat fill as if the mask were a raised shape lit from the top left.

    The mask is blurred into a height field; its slope facing the light is
    brightened and the slope facing away darkened."""
    height = mask.filter(ImageFilter.GaussianBlur(depth))
    d = max(1, int(round(depth / 2)))
    up = shifted(height, d, d)
    down = shifted(height, -d, -d)
    hi = ImageChops.subtract(down, up, scale=1.0 / (2.2 * strength))
    lo = ImageChops.subtract(up, down, scale=1.0 / (2.2 * strength))
    hi = ImageChops.multiply(hi, mask)
    lo = ImageChops.multiply(lo, mask)
    out = Image.composite(Image.new("RGB", fill.size, light), fill, hi)
    out = Image.composite(Image.new("RGB", fill.size, dark), out, lo)
    return out


def glow(mask, radius, colour, size=None, spread=1.0):
    """A soft halo of `colour` around a mask: returns (RGB, alpha)."""
    a = mask.filter(ImageFilter.GaussianBlur(radius))
    if spread != 1.0:
        a = a.point(lambda v: min(255, int(v * spread)))
    return Image.new("RGB", mask.size, colour), a


def dilate(mask, r):
    """Grow a mask by about r pixels."""
    if r <= 0:
        return mask
    return mask.filter(ImageFilter.MaxFilter(2 * r + 1))


def paste_layer(base, rgb, alpha, pos=(0, 0)):
    """Alpha-blend an RGB layer with a separate L alpha onto `base` at pos."""
    base.paste(rgb, pos, alpha)


def down(img, size):
    """Shrink a supersampled drawing to its final size."""
    return img.resize(size, Image.LANCZOS)
