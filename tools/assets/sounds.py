# SPDX-License-Identifier: GPL-3.0-or-later
"""The board's two sound effects, synthesised, written as RIFF WAVE files
of an exact size: PCM samples first, then metadata chunks (fact, DISP,
LIST/INFO) whose text is padded so that the file ends where it must."""

import math
import random
import struct

RATE = 22050


def envelope(i, n, attack, release_power):
    """Soft attack, then a smooth decay that reaches silence at the last sample."""
    t = i / RATE
    rise = min(1.0, t / attack)
    rise = rise * rise * (3 - 2 * rise)
    left = 1.0 - i / (n - 1)
    return rise * left ** release_power


def beep(n):
    """A short, neutral, rounded tone: a sine at 784 Hz with a little octave
    and fifth, decaying fast, as a key press would sound on a soft keyboard."""
    out = []
    for i in range(n):
        t = i / RATE
        v = (math.sin(2 * math.pi * 784 * t)
             + 0.18 * math.sin(2 * math.pi * 1568 * t + 0.4)
             + 0.06 * math.sin(2 * math.pi * 2352 * t + 1.1))
        out.append(0.42 * v * envelope(i, n, 0.004, 2.2))
    return out


def exclamation(n):
    """A bright two-note chime going up a fifth, with bell-like partials."""
    out = []
    split = int(n * 0.36)
    for i in range(n):
        t = i / RATE
        v = 0.0
        for start, f, gain in ((0, 1046.5, 0.55), (split, 1568.0, 0.75)):
            if i < start:
                continue
            k = i - start
            tt = k / RATE
            # Each note rings on until the end, fading on its own.
            env = min(1.0, tt / 0.003) * math.exp(-tt * 9.0)
            v += gain * env * (math.sin(2 * math.pi * f * tt)
                               + 0.30 * math.sin(2 * math.pi * 2 * f * tt + 0.3)
                               + 0.12 * math.sin(2 * math.pi * 2.76 * f * tt + 0.9))
        # A brief shimmer at the very start makes it sparkle.
        v += 0.04 * math.sin(2 * math.pi * 4186 * t) * min(1.0, t / 0.003) * math.exp(-t * 40)
        # The whole sound ends smoothly on the last sample.
        tail = min(1.0, (n - 1 - i) / (0.03 * RATE))
        out.append(0.5 * v * tail)
    return out


def pcm16(samples, seed):
    """Samples in [-1, 1] to 16-bit little-endian, with a trace of dither."""
    rnd = random.Random(seed)
    peak = max(abs(s) for s in samples) or 1.0
    # Peaks at about -3 dBFS.
    gain = 0.70 / peak
    data = bytearray()
    for s in samples:
        v = int(round(s * gain * 32767 + rnd.uniform(-0.5, 0.5)))
        data += struct.pack("<h", max(-32768, min(32767, v)))
    return bytes(data)


def chunk(tag, body):
    pad = b"\0" if len(body) % 2 else b""
    return tag + struct.pack("<I", len(body)) + body + pad


def wave_file(pcm, file_size, comment):
    """A whole RIFF WAVE file of exactly `file_size` bytes holding `pcm`."""
    fmt = chunk(b"fmt ", struct.pack("<HHIIHH", 1, 1, RATE, RATE * 2, 2, 16))
    data = chunk(b"data", pcm)
    fact = chunk(b"fact", struct.pack("<I", len(pcm) // 2))
    disp_text = b"KADRO"
    disp = chunk(b"DISP", struct.pack("<I", 1) + disp_text + b"\0")
    head = 12 + len(fmt) + len(data) + len(fact) + len(disp)
    isft = chunk(b"ISFT", b"KADRO tools/assets generator\0")
    # What is left is LIST header (12) + ISFT + ICMT chunk (8 + text).
    room = file_size - head - 12 - len(isft) - 8
    if room < len(comment) + 1 or room % 2:
        raise SystemExit(f"cannot fit the metadata into {file_size} bytes (room {room})")
    text = comment.encode("ascii")
    # The comment is NUL-terminated and padded with NULs to fill the room.
    icmt = chunk(b"ICMT", text + b"\0" * (room - len(text)))
    lst = chunk(b"LIST", b"INFO" + isft + icmt)
    body = b"WAVE" + fmt + data + fact + disp + lst
    out = b"RIFF" + struct.pack("<I", len(body)) + body
    assert len(out) == file_size, (len(out), file_size)
    return out


def yellow():
    """wave_jaune.wav: 9948 bytes, 7846 bytes of samples."""
    n = 7846 // 2
    return wave_file(pcm16(beep(n), seed=7846), 9948,
                     "Short neutral beep: a letter typed, or a letter that is not in the word.")


def red():
    """wave_rouge.wav: 13030 bytes, 10926 bytes of samples."""
    n = 10926 // 2
    return wave_file(pcm16(exclamation(n), seed=10926), 13030,
                     "Short bright chime: a letter of the word found.")
