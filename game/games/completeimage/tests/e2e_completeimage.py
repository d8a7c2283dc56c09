#!/usr/bin/env python3
"""Complete the picture, fill the holes and place the numbers from the outside: the robot child opens each
game from the main menu through "PuzzlesMenu" and "CompleteImageMenu" or "FillTheHolesMenu" (or "NumbersMenu"),
wins it, and the success is stored in the profile."""
import json
import os
import re
import subprocess
import sys
import tempfile

MENUS = {
    "CompleteImageSea": "CompleteImageMenu", "CompleteImageSun": "CompleteImageMenu",
    "CompleteImageAtlantid": "CompleteImageMenu", "CompleteImageBoat": "CompleteImageMenu",
    "CompleteImageShrimp": "CompleteImageMenu", "FillTheHolesShrimp": "FillTheHolesMenu",
    "FillTheHolesAtlantid": "FillTheHolesMenu", "FillTheHolesWreck": "FillTheHolesMenu",
    "FillTheHolesBoat": "FillTheHolesMenu", "PlaceTheNumbers": "NumbersMenu",
}
GAMES = list(MENUS)
WON = re.compile(r"^(\S+) won in \d+\.\d s, successes (\d+) -> (\d+)$")


def stored_successes(profile):
    with open(os.path.join(profile, "preferences.json")) as f:
        entries = json.load(f)["entries"]
    return {e["key"]: e["value"] for e in entries if e["key"].endswith("-successes")}


def main(exe):
    with tempfile.TemporaryDirectory() as tmp:
        profile, shots = os.path.join(tmp, "profile"), os.path.join(tmp, "shots")
        done = subprocess.run([exe, "--headless", "--profile", profile, "--autoplay", ",".join(GAMES),
                               "--shots", shots], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                              timeout=900)
        lines = done.stdout.splitlines()
        assert done.returncode == 0, f"exit {done.returncode}: {lines}\n{done.stderr[-3000:]}"
        assert len(lines) == len(GAMES), lines
        for game, line in zip(GAMES, lines):
            m = WON.match(line)
            assert m and m.group(1) == game, f"not a win of {game}: {line!r}"
            assert (int(m.group(2)), int(m.group(3))) == (0, 1), line
        stored = stored_successes(profile)
        for game in GAMES:
            assert stored.get(f"{game}-successes") == 1, stored
        # Each game was reached through its menu, itself under the puzzles menu (numbers: the numbers menu),
        # and left after its congratulations.
        taken = sorted(os.listdir(shots))
        for game, menu in MENUS.items():
            at = [i for i, name in enumerate(taken) if name.endswith(f"-{game}.png")]
            assert at, f"no screenshot of {game} in {taken}"
            assert menu in taken[at[0] - 1], f"{game} not opened from {menu}: {taken}"
            if menu != "NumbersMenu":
                assert "PuzzlesMenu" in taken[at[0] - 2], f"{menu} not opened from PuzzlesMenu: {taken}"
            assert any(name.endswith(f"-{game}-won.png") for name in taken), taken
    print(f"complete-image end to end: {len(GAMES)} games won")


if __name__ == "__main__":
    main(sys.argv[1])
