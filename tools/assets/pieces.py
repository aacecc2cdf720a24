# SPDX-License-Identifier: GPL-3.0-or-later
"""The small pictures: the cross icons, faces, OK, player names, button
glyphs, the editor's digits and exit picture, and the desktop icons."""

import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import draw

# Key colour of the bitmaps drawn transparent: the program takes the colour
# of each bitmap's bottom-left pixel as its transparent colour.
KEY = (255, 0, 255)

S = 8  # supersampling factor of the small drawings


def shape_on(size, ground, paint, scale=S):
    """Draw with `paint(img, w, h)` at `scale` times `size` on `ground`, then shrink."""
    w, h = size[0] * scale, size[1] * scale
    img = Image.new("RGB", (w, h), ground)
    paint(img, w, h)
    return draw.down(img, size)


def lit_shape(img, mask, dark, mid, light, depth, rim=None, rim_width=0):
    """Fill a mask with a glossy vertical gradient and relief, optionally rimmed."""
    w, h = img.size
    box = mask.getbbox()
    y0, y1 = box[1] / h, box[3] / h
    fill = draw.vertical_gradient((w, h), [(0.0, light), (y0, light), (y0 + (y1 - y0) * 0.45, mid),
                                           (y1, dark), (1.0, dark)])
    fill = draw.bevel(fill, mask, depth=depth, strength=1.0,
                      light=draw.mix(light, (255, 255, 255), 0.6), dark=draw.mix(dark, (0, 0, 0), 0.6))
    if rim is not None:
        img.paste(rim, (0, 0), draw.dilate(mask, rim_width))
    img.paste(fill, (0, 0), mask)
    # A gloss: a soft white oval over the upper part of the shape.
    gloss = Image.new("L", (w, h), 0)
    bx0, by0, bx1, by1 = box
    ImageDraw.Draw(gloss).ellipse((bx0 + (bx1 - bx0) * 0.12, by0 - (by1 - by0) * 0.25,
                                   bx1 - (bx1 - bx0) * 0.12, by0 + (by1 - by0) * 0.45), fill=90)
    gloss = ImageChops.multiply(gloss.filter(ImageFilter.GaussianBlur(w / 40)), mask)
    img.paste((255, 255, 255), (0, 0), gloss)


def cross_mask(w, h, arm, turned):
    """A plus-shaped cross with rounded ends, or an X when `turned`."""
    big = Image.new("L", (w * 2, h * 2), 0)
    d = ImageDraw.Draw(big)
    cx, cy = w, h
    reach = min(w, h) * 0.46
    r = arm * 0.5
    d.rounded_rectangle((cx - reach, cy - r, cx + reach, cy + r), radius=r * 0.45, fill=255)
    d.rounded_rectangle((cx - r, cy - reach, cx + r, cy + reach), radius=r * 0.45, fill=255)
    if turned:
        big = big.rotate(45, resample=Image.BICUBIC, center=(cx, cy))
    return big.crop((w // 2, h // 2, w // 2 + w, h // 2 + h))


CROSS_COLOURS = {
    "jouer": ((0, 30, 140), (30, 90, 235), (150, 200, 255)),
    "aide": ((0, 90, 10), (30, 190, 40), (180, 255, 160)),
    "quitter": ((110, 0, 0), (225, 30, 20), (255, 170, 150)),
    "reglages": ((60, 0, 100), (150, 50, 200), (230, 180, 255)),
}


def cross_icon(name, side):
    """A shaded cross on black: plus-shaped, except Quitter's which is an X."""
    dark, mid, light = CROSS_COLOURS[name]

    def paint(img, w, h):
        mask = cross_mask(w, h, arm=w * 0.34, turned=(name == "quitter"))
        # A faint coloured halo lifts the cross off the black ground.
        halo = mask.filter(ImageFilter.GaussianBlur(w / 14)).point(lambda v: v // 3)
        img.paste(mid, (0, 0), halo)
        lit_shape(img, mask, dark, mid, light, depth=w / 18,
                  rim=draw.mix(dark, (0, 0, 0), 0.5), rim_width=max(1, w // 40))

    return shape_on((side, side), (0, 0, 0), paint)


def face(size, happy):
    """A white face on black, smiling or sad."""

    def paint(img, w, h):
        d = ImageDraw.Draw(img)
        r = min(w, h) / 2 - S * 0.8
        cx, cy = w / 2, h / 2
        shade = Image.new("L", (w, h), 0)
        ImageDraw.Draw(shade).ellipse((cx - r, cy - r, cx + r, cy + r), fill=255)
        fill = draw.radial_gradient_fast((w, h), (cx - r * 0.3, cy - r * 0.35), r * 1.6,
                                         (255, 255, 255), (200, 205, 215))
        img.paste(fill, (0, 0), shade)
        eye_w, eye_h = r * 0.17, r * 0.27
        for ex in (cx - r * 0.36, cx + r * 0.36):
            ey = cy - r * 0.25
            d.ellipse((ex - eye_w, ey - eye_h, ex + eye_w, ey + eye_h), fill=(0, 0, 0))
        mw = r * 0.13
        if happy:
            box = (cx - r * 0.58, cy - r * 0.45, cx + r * 0.58, cy + r * 0.62)
            d.arc(box, 25, 155, fill=(0, 0, 0), width=int(mw))
        else:
            box = (cx - r * 0.50, cy + r * 0.22, cx + r * 0.50, cy + r * 1.05)
            d.arc(box, 205, 335, fill=(0, 0, 0), width=int(mw))
            # Sad brows, slanting down towards the sides.
            for sgn in (-1, 1):
                ex = cx + sgn * r * 0.36
                d.line((ex - sgn * r * 0.05, cy - r * 0.62, ex + sgn * r * 0.25, cy - r * 0.52),
                       fill=(0, 0, 0), width=int(mw * 0.8))

    return shape_on(size, (0, 0, 0), paint)


def ok_picture():
    """ok.gif: a glossy red oval with a white OK, on black."""

    def paint(img, w, h):
        mask = Image.new("L", (w, h), 0)
        m = S * 1.5
        ImageDraw.Draw(mask).ellipse((m, m + S, w - m, h - m - S), fill=255)
        lit_shape(img, mask, (120, 0, 0), (220, 20, 20), (255, 140, 120), depth=S * 1.6,
                  rim=(60, 0, 0), rim_width=S)
        text = draw.text_mask("OK", draw.PLAIN_BOLD, 20 * S)
        text = draw.fit_mask(text, w * 0.58, h * 0.42)
        pos = ((w - text.width) // 2, (h - text.height) // 2)
        shadow = Image.new("L", (w, h), 0)
        shadow.paste(text, (pos[0] + S, pos[1] + S))
        img.paste((90, 0, 0), (0, 0), shadow.filter(ImageFilter.GaussianBlur(S * 0.7)))
        img.paste((255, 255, 255), pos, text)

    return shape_on((40, 38), (0, 0, 0), paint)


def player_name(text, size, seen_over=(8, 38, 46)):
    """JOUEUR 1 / JOUEUR 2: dark blue block letters with a pale rim and a
    small extrusion, on the key colour. Edge pixels are blended with the
    dark panel they are shown over rather than with the key colour, so no
    pink fringe shows once the key is made transparent."""
    w, h = size[0] * S, size[1] * S
    mask = draw.text_mask(text, draw.HEAVY_CONDENSED, 60 * S, tracking=3 * S)
    mask = draw.fit_mask(mask, w - 8 * S, h - 7 * S)
    full = Image.new("L", (w, h), 0)
    x, y = (w - mask.width) // 2 - S, (h - mask.height) // 2 - S
    full.paste(mask, (x, y))
    rim = draw.dilate(full, int(S * 1.4))
    # The extrusion: the rim repeated down and to the right.
    depth = Image.new("L", (w, h), 0)
    for k in range(1, int(S * 2.2)):
        depth = ImageChops.lighter(depth, draw.shifted(rim, k, k))
    img = Image.new("RGB", (w, h), seen_over)
    img.paste((20, 30, 70), (0, 0), depth)
    img.paste((175, 205, 255), (0, 0), rim)
    fill = draw.vertical_gradient((w, h), [(0.0, (40, 70, 190)), (0.5, (10, 30, 140)), (1.0, (0, 12, 80))])
    fill = draw.bevel(fill, full, depth=S * 1.2, strength=1.2, light=(90, 130, 240), dark=(0, 0, 40))
    img.paste(fill, (0, 0), full)
    covered = ImageChops.lighter(rim, depth)
    small = draw.down(img, size)
    cover = draw.down(covered, size)
    out = Image.new("RGB", size, KEY)
    # Pixels less than a quarter covered stay keyed out.
    out.paste(small, (0, 0), cover.point(lambda v: 255 if v >= 64 else 0))
    return out


def keyed(img, cover, threshold=80):
    """Put the key colour wherever the drawing covers too little of a pixel."""
    out = Image.new("RGB", img.size, KEY)
    out.paste(img, (0, 0), cover.point(lambda v: 255 if v >= threshold else 0))
    return out


def greyed(normal_rgb, cover):
    """The disabled look of a button glyph: the shape in grey with a white
    shadow, as buttons show an image they cannot act on."""
    w, h = normal_rgb.size
    solid = cover.point(lambda v: 255 if v >= 80 else 0)
    out = Image.new("RGB", (w, h), KEY)
    out.paste((255, 255, 255), (0, 0), draw.shifted(solid, 1, 1))
    lum = normal_rgb.convert("L").point(lambda v: 96 + v * 64 // 255)
    out.paste(Image.merge("RGB", (lum, lum, lum)), (0, 0), solid)
    return out


def glyph(paint):
    """A 36 x 18 button glyph: the normal image and its greyed twin side by side."""
    seen_over = (236, 236, 236)  # the button face the glyph sits on
    w, h = 18 * S, 18 * S
    img = Image.new("RGB", (w, h), seen_over)
    cover = Image.new("L", (w, h), 0)
    paint(img, cover, w, h)
    small = draw.down(img, (18, 18))
    small_cover = draw.down(cover, (18, 18))
    normal = keyed(small, small_cover)
    out = Image.new("RGB", (36, 18), KEY)
    out.paste(normal, (0, 0))
    out.paste(greyed(small, small_cover), (18, 0))
    return out


def glyph_yes():
    """Green circling arrows: two arcs chasing each other round a circle."""

    def paint(img, cover, w, h):
        cx, cy = w / 2, h / 2
        r = w * 0.35
        thick = w * 0.15
        shape = Image.new("L", (w, h), 0)
        d = ImageDraw.Draw(shape)
        for start in (200, 20):
            d.arc((cx - r, cy - r, cx + r, cy + r), start, start + 125, fill=255, width=int(thick))
            # Arrow head at the end of each arc, pointing along the turn.
            a = math.radians(start + 125)
            tip_a = a + math.radians(28)
            tx, ty = cx + (r - thick / 2) * math.cos(tip_a), cy + (r - thick / 2) * math.sin(tip_a)
            bx, by = cx + (r - thick / 2) * math.cos(a), cy + (r - thick / 2) * math.sin(a)
            nx, ny = math.cos(a), math.sin(a)
            spread = thick * 1.25
            d.polygon([(tx, ty), (bx + nx * spread, by + ny * spread), (bx - nx * spread, by - ny * spread)],
                      fill=255)
        rim = draw.dilate(shape, S // 2)
        img.paste((0, 70, 0), (0, 0), rim)
        fill = draw.vertical_gradient((w, h), [(0.0, (120, 240, 110)), (0.5, (20, 170, 30)), (1.0, (0, 110, 10))])
        img.paste(fill, (0, 0), shape)
        cover.paste(255, (0, 0), rim)

    return glyph(paint)


def glyph_no():
    """A red X."""

    def paint(img, cover, w, h):
        shape = cross_mask(w, h, arm=w * 0.2, turned=True)
        rim = draw.dilate(shape, S // 2)
        img.paste((90, 0, 0), (0, 0), rim)
        fill = draw.vertical_gradient((w, h), [(0.0, (255, 120, 100)), (0.5, (225, 20, 15)), (1.0, (150, 0, 0))])
        img.paste(fill, (0, 0), shape)
        cover.paste(255, (0, 0), rim)

    return glyph(paint)


def digit(ch, size):
    """A large blue digit in relief on black, for the editor's list headings."""

    def paint(img, w, h):
        mask = draw.text_mask(ch, draw.HEAVY, h * 2)
        mask = draw.fit_mask(mask, w * 0.9, h * 0.86)
        full = Image.new("L", (w, h), 0)
        full.paste(mask, ((w - mask.width) // 2, (h - mask.height) // 2))
        halo = full.filter(ImageFilter.GaussianBlur(h / 12)).point(lambda v: v // 2)
        img.paste((20, 70, 200), (0, 0), halo)
        img.paste((0, 20, 90), (0, 0), draw.dilate(full, S))
        fill = draw.vertical_gradient((w, h), [(0.0, (150, 200, 255)), (0.45, (40, 110, 250)),
                                               (0.55, (10, 60, 210)), (1.0, (60, 140, 255))])
        fill = draw.bevel(fill, full, depth=S * 2.5, strength=1.1, light=(220, 240, 255), dark=(0, 10, 80))
        img.paste(fill, (0, 0), full)

    return shape_on(size, (0, 0, 0), paint, scale=4)


def exit_frames():
    """sortie.gif: a door standing open on a night-blue tile, with a green
    arrow leaving through it; the arrow blinks between the two frames."""
    size = (40, 38)
    frames = []
    for lit in (True, False):
        def paint(img, w, h, lit=lit):
            d = ImageDraw.Draw(img)
            tile = draw.vertical_gradient((w, h), [(0.0, (30, 50, 110)), (1.0, (5, 12, 40))])
            tmask = Image.new("L", (w, h), 0)
            ImageDraw.Draw(tmask).rounded_rectangle((S, S, w - S, h - S), radius=S * 5, fill=255)
            img.paste((90, 120, 200), (0, 0), tmask)
            img.paste(tile, (0, 0), tmask.filter(ImageFilter.MinFilter(2 * S + 1)))
            # Door frame and the dark doorway.
            fx0, fy0, fx1, fy1 = w * 0.16, h * 0.17, w * 0.50, h * 0.86
            d.rectangle((fx0 - S, fy0 - S, fx1 + S, fy1), fill=(150, 110, 60))
            d.rectangle((fx0, fy0, fx1, fy1), fill=(255, 236, 160) if lit else (230, 200, 120))
            # The door itself, swung open towards us.
            d.polygon([(fx0, fy0), (fx0 + (fx1 - fx0) * 0.55, fy0 + h * 0.07),
                       (fx0 + (fx1 - fx0) * 0.55, fy1 + h * 0.03), (fx0, fy1)], fill=(140, 70, 25))
            d.polygon([(fx0, fy0), (fx0 + (fx1 - fx0) * 0.55, fy0 + h * 0.07),
                       (fx0 + (fx1 - fx0) * 0.55, fy0 + h * 0.12), (fx0, fy0 + h * 0.05)], fill=(185, 110, 50))
            kx, ky = fx0 + (fx1 - fx0) * 0.44, (fy0 + fy1) / 2 + h * 0.04
            d.ellipse((kx - S, ky - S, kx + S, ky + S), fill=(255, 210, 80))
            # The arrow, leaving to the right.
            ay = h * 0.52
            ax0 = w * 0.42 + (0 if lit else S * 2)
            ax1 = w * 0.86 + (0 if lit else S * 2)
            colour = (60, 255, 80) if lit else (20, 140, 40)
            outline = (0, 60, 0)
            body = [(ax0, ay - h * 0.07), (ax1 - w * 0.16, ay - h * 0.07), (ax1 - w * 0.16, ay - h * 0.19),
                    (ax1, ay), (ax1 - w * 0.16, ay + h * 0.19), (ax1 - w * 0.16, ay + h * 0.07),
                    (ax0, ay + h * 0.07)]
            d.polygon(body, fill=colour, outline=outline, width=S)
        frames.append(shape_on(size, (0, 0, 0), paint))
    return frames


def desktop_icon(kind, side):
    """Menu icons: KADRO as a tile of coloured letter cells, Editeur as a
    notebook with a pencil; transparent around a rounded square."""
    s = 4
    w = side * s
    img = Image.new("RGBA", (w, w), (0, 0, 0, 0))
    m = w * 0.04
    tile = Image.new("L", (w, w), 0)
    ImageDraw.Draw(tile).rounded_rectangle((m, m, w - m, w - m), radius=w * 0.18, fill=255)
    ground = draw.vertical_gradient((w, w), [(0.0, (40, 170, 165)), (1.0, (10, 70, 90))])
    inner = Image.new("L", (w, w), 0)
    b = m + w * 0.025
    ImageDraw.Draw(inner).rounded_rectangle((b, b, w - b, w - b), radius=w * 0.16, fill=255)
    img.paste((5, 40, 50, 255), (0, 0), tile)
    img.paste(ground, (0, 0), inner)
    d = ImageDraw.Draw(img)
    if kind == "kadro":
        # A found letter in red, one elsewhere in yellow, and a row still to fill.
        cells = (("K", (230, 25, 20)), ("A", (220, 210, 35)), ("", (128, 128, 255)), ("", (128, 128, 255)))
        cell = w * 0.34
        gap = w * 0.045
        x0 = (w - 2 * cell - gap) / 2
        for i, (ch, colour) in enumerate(cells):
            cx = x0 + (i % 2) * (cell + gap)
            cy = x0 + (i // 2) * (cell + gap)
            cmask = Image.new("L", (w, w), 0)
            ImageDraw.Draw(cmask).rounded_rectangle((cx, cy, cx + cell, cy + cell), radius=cell * 0.12, fill=255)
            shade = draw.vertical_gradient((w, w), [(0.0, draw.mix(colour, (255, 255, 255), 0.35)),
                                                    (1.0, draw.mix(colour, (0, 0, 0), 0.25))])
            img.paste((0, 0, 0, 255), (0, 0), draw.shifted(cmask, int(w * 0.012), int(w * 0.018)))
            img.paste(shade, (0, 0), cmask)
            if not ch:
                continue
            letter = draw.fit_mask(draw.text_mask(ch, draw.HEAVY, int(cell * 1.5)), cell * 0.62, cell * 0.62)
            ink = (255, 255, 255) if colour != (220, 210, 35) else (40, 30, 0)
            img.paste(ink, (int(cx + (cell - letter.width) / 2), int(cy + (cell - letter.height) / 2)), letter)
    else:
        # Notebook page with lines of words and a pencil across it.
        px0, py0, px1, py1 = w * 0.2, w * 0.14, w * 0.74, w * 0.86
        d.rectangle((px0 + w * 0.02, py0 + w * 0.02, px1 + w * 0.02, py1 + w * 0.02), fill=(0, 30, 40, 255))
        d.rectangle((px0, py0, px1, py1), fill=(250, 250, 240, 255))
        d.line((px0 + w * 0.1, py0, px0 + w * 0.1, py1), fill=(230, 90, 90, 255), width=max(1, w // 90))
        for k, length in enumerate((0.75, 0.55, 0.85, 0.5, 0.7)):
            y = py0 + w * 0.12 + k * w * 0.12
            d.line((px0 + w * 0.14, y, px0 + w * 0.14 + (px1 - px0 - w * 0.2) * length, y),
                   fill=(40, 70, 170, 255), width=max(2, w // 32))
        # Pencil, pointing down-left onto the page.
        pen = Image.new("RGBA", (w, w), (0, 0, 0, 0))
        pd = ImageDraw.Draw(pen)
        pw = w * 0.11
        pd.rectangle((w * 0.30, w * 0.5 - pw / 2, w * 0.82, w * 0.5 + pw / 2), fill=(245, 190, 30, 255))
        pd.rectangle((w * 0.30, w * 0.5 - pw / 2, w * 0.82, w * 0.5 - pw / 6), fill=(255, 225, 100, 255))
        pd.rectangle((w * 0.82, w * 0.5 - pw / 2, w * 0.9, w * 0.5 + pw / 2), fill=(240, 140, 150, 255))
        pd.polygon([(w * 0.30, w * 0.5 - pw / 2), (w * 0.18, w * 0.5), (w * 0.30, w * 0.5 + pw / 2)],
                   fill=(235, 205, 160, 255))
        pd.polygon([(w * 0.22, w * 0.5 - pw / 6), (w * 0.18, w * 0.5), (w * 0.22, w * 0.5 + pw / 6)],
                   fill=(40, 40, 40, 255))
        pen = pen.rotate(40, resample=Image.BICUBIC, center=(w / 2, w / 2))
        img.alpha_composite(pen)
    return img.resize((side, side), Image.LANCZOS)
