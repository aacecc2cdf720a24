# SPDX-License-Identifier: GPL-3.0-or-later
"""The authors' emblem: a rising sun over a wave, with the team's name
SOLBRA below, on black; and its sparkling animation for the editor."""

import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import draw

S = 4  # supersampling factor of the master drawing
W, H = 200, 169


def emblem_layers(ray_turn=0.0):
    """The master drawing at S times the large logo's size, as RGB plus the
    mask of everything drawn (used by the shine of the animation)."""
    w, h = W * S, H * S
    img = Image.new("RGB", (w, h), (0, 0, 0))
    ink = Image.new("L", (w, h), 0)
    cx, cy, r = w // 2, int(h * 0.36), int(h * 0.19)

    # Rays: long and short in turn, turning with `ray_turn` (fraction of a step).
    rays = Image.new("L", (w, h), 0)
    rd = ImageDraw.Draw(rays)
    n = 16
    for k in range(n):
        a = 2 * math.pi * (k + ray_turn) / n - math.pi / 2
        long_ray = k % 2 == 0
        r1 = r * (1.18)
        r2 = r * (1.75 if long_ray else 1.45)
        half = (0.10 if long_ray else 0.08)
        pts = [(cx + r1 * math.cos(a - half), cy + r1 * math.sin(a - half)),
               (cx + r2 * math.cos(a), cy + r2 * math.sin(a)),
               (cx + r1 * math.cos(a + half), cy + r1 * math.sin(a + half))]
        rd.polygon(pts, fill=255)
    ray_fill = draw.radial_gradient_fast((w, h), (cx, cy), r * 1.8,
                                         (255, 214, 90), (235, 110, 20))
    img.paste(ray_fill, (0, 0), rays)
    ink = ImageChops.lighter(ink, rays)

    # The sun disc with relief.
    disc = Image.new("L", (w, h), 0)
    ImageDraw.Draw(disc).ellipse((cx - r, cy - r, cx + r, cy + r), fill=255)
    disc_fill = draw.radial_gradient_fast((w, h), (cx - r * 0.35, cy - r * 0.4), r * 1.7,
                                          (255, 250, 200), (232, 120, 10))
    disc_fill = draw.bevel(disc_fill, disc, depth=S * 3, strength=1.4,
                           light=(255, 255, 230), dark=(150, 60, 0))
    img.paste(disc_fill, (0, 0), disc)
    ink = ImageChops.lighter(ink, disc)

    # The sea: two blue waves cutting across the lower half of the sun.
    sea = Image.new("L", (w, h), 0)
    sd = ImageDraw.Draw(sea)
    for i, (dy, amp, thick) in enumerate(((r * 0.30, r * 0.10, r * 0.22),
                                         (r * 0.72, r * 0.09, r * 0.2))):
        top = []
        bottom = []
        x0, x1 = cx - r * 1.9, cx + r * 1.9
        steps = 80
        for k in range(steps + 1):
            x = x0 + (x1 - x0) * k / steps
            y = cy + dy + amp * math.sin((x - cx) / r * 3.2 + i * 1.3)
            # Taper the ends of each wave.
            taper = math.sin(math.pi * k / steps) ** 0.6
            top.append((x, y - thick / 2 * taper))
            bottom.append((x, y + thick / 2 * taper))
        sd.polygon(top + bottom[::-1], fill=255)
    # A black gap around the waves separates them from the sun.
    gap = draw.dilate(sea, S * 2)
    img.paste((0, 0, 0), (0, 0), gap)
    ink = ImageChops.subtract(ink, gap)
    sea_fill = draw.vertical_gradient((w, h), [(0.0, (120, 220, 255)), (0.5, (40, 140, 220)),
                                               (1.0, (10, 60, 160))])
    sea_fill = draw.bevel(sea_fill, sea, depth=S * 1.5, strength=1.2,
                          light=(220, 250, 255), dark=(0, 20, 80))
    img.paste(sea_fill, (0, 0), sea)
    ink = ImageChops.lighter(ink, sea)

    # The name, in silver-blue capitals under the emblem.
    name = draw.text_mask("SOLBRA", draw.HEAVY, 60 * S, tracking=9 * S)
    name = draw.fit_mask(name, w * 0.86, h * 0.20)
    nx, ny = (w - name.width) // 2, int(h * 0.74)
    name_mask = Image.new("L", (w, h), 0)
    name_mask.paste(name, (nx, ny))
    name_fill = draw.vertical_gradient((w, h), [(0.0, (255, 255, 255)), (ny / h, (250, 252, 255)),
                                                ((ny + name.height * 0.5) / h, (150, 185, 225)),
                                                ((ny + name.height * 0.55) / h, (90, 130, 190)),
                                                ((ny + name.height) / h, (200, 225, 255)),
                                                (1.0, (200, 225, 255))])
    name_fill = draw.bevel(name_fill, name_mask, depth=S * 1.5, strength=1.3,
                           light=(255, 255, 255), dark=(20, 40, 90))
    rim = draw.dilate(name_mask, S)
    img.paste((10, 40, 90), (0, 0), rim)
    img.paste(name_fill, (0, 0), name_mask)
    ink = ImageChops.lighter(ink, rim)

    # A thin gold rule between emblem and name.
    rule_y = int(h * 0.69)
    rd = ImageDraw.Draw(img)
    for x in range(int(w * 0.12), int(w * 0.88)):
        t = 1 - abs(x - w / 2) / (w * 0.38)
        rd.line((x, rule_y, x, rule_y + S), fill=draw.mix((0, 0, 0), (230, 170, 40), t))
    return img, ink


def logo(size):
    img, _ = emblem_layers()
    return draw.down(img, size)


def sparkle(img, centre, radius, strength):
    """A four-pointed star of light."""
    w, h = img.size
    layer = Image.new("L", (w, h), 0)
    d = ImageDraw.Draw(layer)
    cx, cy = centre
    r = radius
    d.polygon([(cx - r, cy), (cx, cy - r * 0.12), (cx + r, cy), (cx, cy + r * 0.12)], fill=255)
    d.polygon([(cx, cy - r), (cx + r * 0.12, cy), (cx, cy + r), (cx - r * 0.12, cy)], fill=255)
    d.ellipse((cx - r * 0.18, cy - r * 0.18, cx + r * 0.18, cy + r * 0.18), fill=255)
    layer = layer.filter(ImageFilter.GaussianBlur(r * 0.05))
    img.paste((255, 255, 240), (0, 0), layer.point(lambda v: int(v * strength)))


def info_frames():
    """31 frames of 100 x 85: the logo at rest, then a gleam sweeps across it
    while the sun's rays turn one step and stars twinkle on the name."""
    size = (100, 85)
    frames = [logo(size)]
    w, h = W * S, H * S
    stars = [((0.21, 0.79), 0.12), ((0.82, 0.78), 0.10), ((0.68, 0.22), 0.13), ((0.33, 0.27), 0.09)]
    n = 30
    for k in range(1, n + 1):
        t = k / n
        # Rays turn two steps over the cycle, so the last frame leads smoothly
        # back into the first (long and short rays alternate).
        img, ink = emblem_layers(ray_turn=2 * k / (n + 1))
        # The gleam: a slanted band of light travelling from left to right.
        band = Image.new("L", (w, h), 0)
        bx = -w * 0.3 + t * w * 1.6
        ImageDraw.Draw(band).polygon([(bx, 0), (bx + w * 0.10, 0), (bx - w * 0.15, h),
                                      (bx - w * 0.25, h)], fill=255)
        band = band.filter(ImageFilter.GaussianBlur(S * 6))
        shine = ImageChops.multiply(band, ink).point(lambda v: v * 3 // 4)
        img.paste((255, 255, 255), (0, 0), shine)
        for i, ((sx, sy), sr) in enumerate(stars):
            # Each star flares once, at its own moment in the cycle.
            peak = 0.2 + 0.2 * i
            s = max(0.0, 1 - abs(t - peak) / 0.12)
            if s > 0:
                sparkle(img, (sx * w, sy * h), sr * w * (0.5 + 0.5 * s), s)
        frames.append(draw.down(img, size))
    return frames
