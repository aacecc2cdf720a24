#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the files in assets/ against what the programs expect of them:
format, size, animation frames and delays, the key colour of the bitmaps
drawn transparent, and the exact layout of the two sounds. Exits non-zero
on the first list of faults."""

import os
import struct
import sys
import xml.etree.ElementTree as ET

from PIL import Image

ASSETS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets"))

# name: (format, width, height, frames, delays in ms or None)
PICTURES = {
    "fond.jpg": ("JPEG", 595, 574, 1, None),
    "banniere.jpg": ("JPEG", 612, 88, 1, None),
    "logo.jpg": ("JPEG", 200, 169, 1, None),
    "logo_petit.jpg": ("JPEG", 100, 85, 1, None),
    "bravo.jpg": ("JPEG", 433, 353, 1, None),
    "jouer.gif": ("GIF", 30, 30, 1, None),
    "aide.gif": ("GIF", 30, 30, 1, None),
    "quitter.gif": ("GIF", 26, 26, 1, None),
    "reglages.gif": ("GIF", 26, 26, 1, None),
    "ok.gif": ("GIF", 40, 38, 1, None),
    "joueur1.bmp": ("BMP", 264, 44, 1, None),
    "joueur2.bmp": ("BMP", 287, 46, 1, None),
    "rire.bmp": ("BMP", 25, 25, 1, None),
    "triste.bmp": ("BMP", 27, 25, 1, None),
    "glyphe_oui.bmp": ("BMP", 36, 18, 1, None),
    "glyphe_non.bmp": ("BMP", 36, 18, 1, None),
    "chiffre6.bmp": ("BMP", 85, 51, 1, None),
    "chiffre7.bmp": ("BMP", 92, 66, 1, None),
    "chiffre8.bmp": ("BMP", 94, 60, 1, None),
    "sortie.gif": ("GIF", 40, 38, 2, [100, 100]),
    "info.gif": ("GIF", 100, 85, 31, [1200] + [70] * 30),
    "icone_kadro.png": ("PNG", 64, 64, 1, None),
    "icone_editeur.png": ("PNG", 64, 64, 1, None),
    "icone_kadro_128.png": ("PNG", 128, 128, 1, None),
    "icone_editeur_128.png": ("PNG", 128, 128, 1, None),
}

# Bitmaps whose bottom-left pixel gives the transparent colour.
KEYED = ["joueur1.bmp", "joueur2.bmp", "glyphe_oui.bmp", "glyphe_non.bmp"]
KEY = (255, 0, 255)

SOUNDS = {"wave_jaune.wav": (9948, 7846), "wave_rouge.wav": (13030, 10926)}

FONTS = ["fonts/LiberationSans-Regular.ttf", "fonts/LiberationSans-Bold.ttf",
         "fonts/LiberationSans-Italic.ttf", "fonts/LiberationSans-BoldItalic.ttf",
         "fonts/ms_sans_serif.ttf"]

faults = []


def fault(msg):
    faults.append(msg)


def check_picture(name, attendu):
    fmt, w, h, frames, delays = attendu
    img = Image.open(os.path.join(ASSETS, name))
    if img.format != fmt:
        fault(f"{name}: format {img.format}, expected {fmt}")
    if img.size != (w, h):
        fault(f"{name}: size {img.size}, expected {(w, h)}")
    n = getattr(img, "n_frames", 1)
    if n != frames:
        fault(f"{name}: {n} frames, expected {frames}")
    if fmt == "BMP" and img.mode != "RGB":
        fault(f"{name}: mode {img.mode}, expected 24-bit RGB")
    if delays is not None:
        got = []
        for k in range(n):
            img.seek(k)
            got.append(img.info.get("duration"))
        if got != delays:
            fault(f"{name}: delays {got}, expected {delays}")
        img.seek(0)
        if img.info.get("loop") != 0:
            fault(f"{name}: does not loop forever (loop={img.info.get('loop')})")


def check_key(name):
    img = Image.open(os.path.join(ASSETS, name)).convert("RGB")
    w, h = img.size
    if img.getpixel((0, h - 1)) != KEY:
        fault(f"{name}: bottom-left pixel {img.getpixel((0, h - 1))} is not the key colour")
    colours = img.getcolors(w * h)
    drawn = [c for _, c in colours if c != KEY]
    if not drawn:
        fault(f"{name}: nothing drawn")
    keyed = next((n for n, c in colours if c == KEY), 0)
    if keyed < w * h // 4:
        fault(f"{name}: only {keyed} key-coloured pixels")


def check_sound(name, file_size, data_size):
    with open(os.path.join(ASSETS, name), "rb") as f:
        raw = f.read()
    if len(raw) != file_size:
        fault(f"{name}: {len(raw)} bytes, expected {file_size}")
    if raw[:4] != b"RIFF" or raw[8:12] != b"WAVE":
        fault(f"{name}: not a RIFF WAVE file")
        return
    if struct.unpack("<I", raw[4:8])[0] != len(raw) - 8:
        fault(f"{name}: RIFF size does not match the file")
    pos = 12
    order = []
    while pos + 8 <= len(raw):
        tag, size = raw[pos:pos + 4], struct.unpack("<I", raw[pos + 4:pos + 8])[0]
        body = raw[pos + 8:pos + 8 + size]
        order.append(tag)
        if tag == b"fmt ":
            tagfmt, ch, rate, brate, align, bits = struct.unpack("<HHIIHH", body[:16])
            if (tagfmt, ch, rate, brate, align, bits) != (1, 1, 22050, 44100, 2, 16):
                fault(f"{name}: format {(tagfmt, ch, rate, brate, align, bits)}")
        if tag == b"data" and size != data_size:
            fault(f"{name}: {size} bytes of samples, expected {data_size}")
        pos += 8 + size + (size & 1)
    if pos != len(raw):
        fault(f"{name}: chunks end at {pos}, file at {len(raw)}")
    if order != [b"fmt ", b"data", b"fact", b"DISP", b"LIST"]:
        fault(f"{name}: chunk order {order}")


def check_resources():
    tree = ET.parse(os.path.join(ASSETS, "assets.qrc"))
    res = tree.getroot().find("qresource")
    if res is None or res.get("prefix") != "/assets":
        fault("assets.qrc: no qresource with prefix /assets")
        return
    listed = {f.text for f in res.findall("file")}
    wanted = set(PICTURES) | set(SOUNDS) | set(FONTS)
    for missing in sorted(wanted - listed):
        fault(f"assets.qrc: {missing} not listed")
    for extra in sorted(listed - wanted):
        fault(f"assets.qrc: {extra} listed but not checked")
    for name in listed:
        if not os.path.exists(os.path.join(ASSETS, name)):
            fault(f"assets.qrc: {name} does not exist")


def main():
    for name, attendu in PICTURES.items():
        check_picture(name, attendu)
    for name in KEYED:
        check_key(name)
    for name, (size, data) in SOUNDS.items():
        check_sound(name, size, data)
    for name in FONTS:
        if not os.path.exists(os.path.join(ASSETS, name)):
            fault(f"{name} missing")
    check_resources()
    for msg in faults:
        print(msg)
    print(f"{len(PICTURES) + len(SOUNDS) + len(FONTS)} files checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
