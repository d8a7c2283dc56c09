#!/usr/bin/env python3
"""The game's real window under Xvfb (no window manager):

- on a screen smaller than its size, it opens no larger than the screen, with its shape kept;
- full screen on a 21:9 screen, the whole window is drawn (not the scene in a corner and the rest black);
- a size the user gives the window by hand is the size it opens at the next time.

    window_size.py path/to/mossaria

Exits 77 (skipped) when Xvfb or xdotool is missing."""
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib


def read_png(path):
    """(width, height, rows of (r, g, b)) of an 8-bit RGB or RGBA PNG."""
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat, width, height, channels = 8, b"", 0, 0, 3
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), (depth, colour)
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        prev = line
    return width, height, rows


def run(exe, screen, profile, shot, extra=(), during=None, seconds=5):
    """Runs the game windowed under a fresh Xvfb of that screen size; `during(env)` runs while it plays."""
    cmd = ["xvfb-run", "-a", "-s", f"-screen 0 {screen}x24", "sh", "-c",
           f'"$0" "$@" & game=$!; sleep 3; {during or "true"}; wait $game',
           exe, "--profile", profile, "--seconds", str(seconds), "--screenshot", shot, *extra]
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    subprocess.run(cmd, check=True, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
    return read_png(shot)


def main():
    exe = sys.argv[1]
    if not shutil.which("xvfb-run") or not shutil.which("xdotool"):
        print("skipped: xvfb-run or xdotool missing")
        return 77
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        # A screen smaller than the window's 1280x800: the window fits it, shape kept.
        w, h, _ = run(exe, "1024x768", os.path.join(tmp, "small"), os.path.join(tmp, "small.png"))
        if w > 1024 or h > 768 or abs(w / h - 1.6) > 0.02:
            failures.append(f"on a 1024x768 screen the window is {w}x{h}")

        # Full screen at 21:9: the right half of the picture is drawn too.
        w, h, rows = run(exe, "2560x1080", os.path.join(tmp, "wide"), os.path.join(tmp, "wide.png"),
                         extra=["--fullscreen"])
        if (w, h) != (2560, 1080):
            failures.append(f"full screen on 2560x1080 is {w}x{h}")
        else:
            samples = [rows[y][x] for y in range(0, h, 40) for x in range(w // 2, w, 40)]
            black = sum(1 for p in samples if max(p) < 8)
            if black > len(samples) // 10:
                failures.append(f"full screen on 2560x1080: {black} of {len(samples)} samples of the right half "
                                "are black")

        # A size given by hand is remembered for the next run.
        profile = os.path.join(tmp, "resized")
        run(exe, "1920x1080", profile, os.path.join(tmp, "first.png"),
            during="xdotool search --sync --name Mossaria windowsize 900 600")
        prefs = json.load(open(os.path.join(profile, "preferences.json")))
        stored = {e["key"]: e["value"] for e in prefs["entries"]}
        if (stored.get("window-width"), stored.get("window-height")) != (900, 600):
            failures.append(f"the size given by hand was not stored: {stored.get('window-width')}x"
                            f"{stored.get('window-height')}")
        w, h, _ = run(exe, "1920x1080", profile, os.path.join(tmp, "second.png"))
        if (w, h) != (900, 600):
            failures.append(f"the next run opened at {w}x{h}, not the 900x600 given by hand")
    for f in failures:
        print("FAIL:", f)
    print("window size:", "ok" if not failures else f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
