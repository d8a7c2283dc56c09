#!/usr/bin/env python3
"""The card games from the outside: the robot child opens each from the main menu through its menu
("TheRightPictureMenu", "NumbersMenu", "LettersMenu"), wins it, and the success is stored in the profile; a
retry on the same profile stores a second one."""
import json
import os
import re
import subprocess
import sys
import tempfile

MENUS = {"TheRightCard": "TheRightPictureMenu", "MemorizeTheRightCard": "TheRightPictureMenu",
         "NumberSeries": "NumbersMenu", "LetterSeries": "LettersMenu"}
MENUS.update({game: "TheRightPictureMenu" for game in ("FindCouples6", "FindCouples12", "Memory6", "Memory12",
                                                       "FollowTheCard", "PickUpTheSeaShells")})
WON = re.compile(r"^(\S+) won in \d+\.\d s, successes (\d+) -> (\d+)$")


def stored_successes(profile):
    with open(os.path.join(profile, "preferences.json")) as f:
        entries = json.load(f)["entries"]
    return {e["key"]: e["value"] for e in entries if e["key"].endswith("-successes")}


def round_of_games(exe, profile, shots, games, expected_before):
    done = subprocess.run([exe, "--headless", "--profile", profile, "--autoplay", ",".join(games),
                           "--shots", shots], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                          timeout=900)
    lines = done.stdout.splitlines()
    assert done.returncode == 0, f"exit {done.returncode}: {lines}\n{done.stderr[-3000:]}"
    assert len(lines) == len(games), lines
    for game, line in zip(games, lines):
        m = WON.match(line)
        assert m and m.group(1) == game, f"not a win of {game}: {line!r}"
        assert (int(m.group(2)), int(m.group(3))) == (expected_before, expected_before + 1), line
    stored = stored_successes(profile)
    for game in games:
        assert stored.get(f"{game}-successes") == expected_before + 1, stored
    # Each game was reached through its menu and left after its congratulations.
    taken = sorted(os.listdir(shots))
    for game in games:
        at = [i for i, name in enumerate(taken) if name.endswith(f"-{game}.png")]
        assert at, f"no screenshot of {game} in {taken}"
        assert MENUS[game] in taken[at[0] - 1], f"{game} not opened from {MENUS[game]}: {taken}"
        assert any(name.endswith(f"-{game}-won.png") for name in taken), taken


def main(exe):
    with tempfile.TemporaryDirectory() as tmp:
        profile = os.path.join(tmp, "profile")
        round_of_games(exe, profile, os.path.join(tmp, "first"), list(MENUS), 0)
        # A retry of the shortest two on the same profile counts a second success.
        round_of_games(exe, profile, os.path.join(tmp, "second"), ["NumberSeries", "TheRightCard"], 1)
    print(f"cards end to end: {len(MENUS)} games won, 2 won again")


if __name__ == "__main__":
    main(sys.argv[1])
