#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes every picture, sound and bundled font of KADRO and Editeur into
assets/, and the Qt resource file that lists them.

Run from anywhere with Debian's Python and Pillow (python3-pil):
    /usr/bin/python3 tools/assets/make_assets.py
Needs the packages fonts-dejavu-core and fonts-liberation2 (drawing and
bundled Arial-compatible faces) and fonts-wine (the MS Sans Serif face).
Every random choice is seeded, so a run gives the same files each time."""

import os
import shutil
import sys

from PIL import Image

sys.dont_write_bytecode = True  # keep the source folder clean
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import bravo  # noqa: E402
import logo  # noqa: E402
import pieces  # noqa: E402
import sounds  # noqa: E402
import title  # noqa: E402

OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))

LIBERATION = "/usr/share/fonts/truetype/liberation2"
LIBERATION_COPYRIGHT = "/usr/share/doc/fonts-liberation2/copyright"
WINE_FONTS = "/usr/share/wine/fonts"
LGPL = "/usr/share/common-licenses/LGPL-2.1"

BUNDLED_FONTS = [
    (f"{LIBERATION}/LiberationSans-Regular.ttf", "LiberationSans-Regular.ttf"),
    (f"{LIBERATION}/LiberationSans-Bold.ttf", "LiberationSans-Bold.ttf"),
    (f"{LIBERATION}/LiberationSans-Italic.ttf", "LiberationSans-Italic.ttf"),
    (f"{LIBERATION}/LiberationSans-BoldItalic.ttf", "LiberationSans-BoldItalic.ttf"),
    (f"{WINE_FONTS}/ms_sans_serif.ttf", "ms_sans_serif.ttf"),
]

written = []


def path(name):
    full = os.path.join(OUT, name)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    written.append(name)
    return full


def save_jpeg(img, name):
    # Full-resolution colour (no chroma subsampling) keeps the letters' rims clean.
    img.convert("RGB").save(path(name), "JPEG", quality=92, subsampling=0, optimize=True)


def save_bmp(img, name):
    img.convert("RGB").save(path(name), "BMP")


def to_palette(img):
    return img.convert("RGB").quantize(colors=256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)


def save_gif(img, name):
    to_palette(img).save(path(name), "GIF", optimize=False)


def save_animation(frames, durations, name):
    pal = [to_palette(f) for f in frames]
    pal[0].save(path(name), "GIF", save_all=True, append_images=pal[1:], duration=durations,
                loop=0, optimize=False, disposal=1)


def save_png(img, name):
    img.save(path(name), "PNG", optimize=True)


def pictures():
    save_jpeg(title.background(), "fond.jpg")
    save_jpeg(title.banner(), "banniere.jpg")
    save_jpeg(logo.logo((200, 169)), "logo.jpg")
    save_jpeg(logo.logo((100, 85)), "logo_petit.jpg")
    save_jpeg(bravo.picture(), "bravo.jpg")

    save_gif(pieces.cross_icon("jouer", 30), "jouer.gif")
    save_gif(pieces.cross_icon("aide", 30), "aide.gif")
    save_gif(pieces.cross_icon("quitter", 26), "quitter.gif")
    save_gif(pieces.cross_icon("reglages", 26), "reglages.gif")
    save_gif(pieces.ok_picture(), "ok.gif")

    save_bmp(pieces.player_name("JOUEUR 1", (264, 44)), "joueur1.bmp")
    save_bmp(pieces.player_name("JOUEUR 2", (287, 46)), "joueur2.bmp")
    save_bmp(pieces.face((25, 25), happy=True), "rire.bmp")
    save_bmp(pieces.face((27, 25), happy=False), "triste.bmp")
    save_bmp(pieces.glyph_yes(), "glyphe_oui.bmp")
    save_bmp(pieces.glyph_no(), "glyphe_non.bmp")
    save_bmp(pieces.digit("6", (85, 51)), "chiffre6.bmp")
    save_bmp(pieces.digit("7", (92, 66)), "chiffre7.bmp")
    save_bmp(pieces.digit("8", (94, 60)), "chiffre8.bmp")

    save_animation(pieces.exit_frames(), [100, 100], "sortie.gif")
    info = logo.info_frames()
    save_animation(info, [1200] + [70] * (len(info) - 1), "info.gif")

    for kind in ("kadro", "editeur"):
        save_png(pieces.desktop_icon(kind, 64), f"icone_{kind}.png")
        save_png(pieces.desktop_icon(kind, 128), f"icone_{kind}_128.png")


def sound_files():
    with open(path("wave_jaune.wav"), "wb") as f:
        f.write(sounds.yellow())
    with open(path("wave_rouge.wav"), "wb") as f:
        f.write(sounds.red())


def fonts():
    for source, name in BUNDLED_FONTS:
        if not os.path.exists(source):
            raise SystemExit(f"missing {source}: install fonts-liberation2 and fonts-wine")
        shutil.copyfile(source, path(f"fonts/{name}"))
    with open(path("fonts/LICENSE-Liberation.txt"), "w") as out:
        out.write("Liberation Sans (LiberationSans-*.ttf), as packaged by Debian's fonts-liberation2.\n"
                  "Licensed under the SIL Open Font License 1.1, quoted in full below\n"
                  "from the package's copyright file.\n\n")
        with open(LIBERATION_COPYRIGHT) as src:
            out.write(src.read())
    with open(path("fonts/LICENSE-MSSansSerif.txt"), "w") as out:
        out.write("ms_sans_serif.ttf: the \"MS Sans Serif\" face made by the Wine project,\n"
                  "as packaged by Debian's fonts-wine.\n"
                  "Copyright (c) 1993-2022 Wine project authors.\n"
                  "Licensed under the GNU Lesser General Public License, version 2.1 or\n"
                  "(at your option) any later version; version 2.1 is quoted in full below.\n\n")
        with open(LGPL) as src:
            out.write(src.read())


def resource_file():
    """assets.qrc: everything written here, under the prefix /assets."""
    listed = sorted(n for n in written if not n.startswith("fonts/LICENSE"))
    lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/assets">']
    lines += [f"    <file>{n}</file>" for n in listed]
    lines += ["</qresource>", "</RCC>", ""]
    with open(os.path.join(OUT, "assets.qrc"), "w") as f:
        f.write("\n".join(lines))


def main():
    pictures()
    sound_files()
    fonts()
    resource_file()
    for name in written:
        print(f"{os.path.getsize(os.path.join(OUT, name)):8d}  {name}")


if __name__ == "__main__":
    main()
