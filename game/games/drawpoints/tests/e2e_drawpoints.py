#!/usr/bin/env python3
"""The connect-the-dots games from the outside: the robot child opens each from the main menu, draws every
chain and wins it, and the success is stored in the profile; on the pumpkin it takes two photos, which must
be two new 1080x1080 PNGs in the gallery, neither overwriting the other."""
import json
import os
import re
import struct
import subprocess
import sys
import tempfile

GAMES = ["DrawShapes1", "DrawShapes2", "DrawShapes3", "DrawShapes4", "Draw01234", "Draw56789", "DrawABCDE",
         "DrawFGHIJ", "DrawKLMNO", "DrawPQRST", "DrawUVWXYZ", "DrawAPumpkin"]
WON = re.compile(r"^(\S+) won in \d+\.\d s, successes (\d+) -> (\d+)$")


def stored_successes(profile):
    with open(os.path.join(profile, "preferences.json")) as f:
        entries = json.load(f)["entries"]
    return {e["key"]: e["value"] for e in entries if e["key"].endswith("-successes")}


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG"
    return struct.unpack(">II", head[16:24])


def main(exe):
    with tempfile.TemporaryDirectory() as tmp:
        profile, gallery = os.path.join(tmp, "profile"), os.path.join(tmp, "pictures")
        done = subprocess.run([exe, "--headless", "--profile", profile, "--gallery", gallery, "--autoplay",
                               ",".join(GAMES)], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                              timeout=900)
        lines = done.stdout.splitlines()
        assert done.returncode == 0, f"exit {done.returncode}: {lines}\n{done.stderr[-3000:]}"
        assert len(lines) == len(GAMES), lines
        for game, line in zip(GAMES, lines):
            m = WON.match(line)
            assert m and m.group(1) == game and m.group(3) == "1", f"not a first win of {game}: {line!r}"
        stored = stored_successes(profile)
        for game in GAMES:
            assert stored.get(f"{game}-successes") == 1, (game, stored)
        photos = [os.path.join(d, f) for d, _, files in os.walk(gallery) for f in files if f.endswith(".png")]
        assert len(photos) == 2, photos
        for p in photos:
            assert png_size(p) == (1080, 1080), (p, png_size(p))
    print(f"e2e_drawpoints: {len(GAMES)} games won, 2 photos")


if __name__ == "__main__":
    main(sys.argv[1])
