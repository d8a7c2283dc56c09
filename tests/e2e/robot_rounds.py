"""Two rounds of a family's games from the outside: the robot child opens each from the main menu through its
menu, wins it, and the success is stored in the profile; the second round on the same profile stores a second."""
import json
import os
import re
import subprocess
import tempfile

WON = re.compile(r"^(\S+) won in \d+\.\d s, successes (\d+) -> (\d+)$")


def stored_successes(profile):
    with open(os.path.join(profile, "preferences.json")) as f:
        entries = json.load(f)["entries"]
    return {e["key"]: e["value"] for e in entries if e["key"].endswith("-successes")}


def round_of_games(exe, profile, shots, games, menu, expected_before):
    done = subprocess.run([exe, "--headless", "--profile", profile, "--autoplay", ",".join(games),
                           "--shots", shots], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                          timeout=600)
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
        assert menu in taken[at[0] - 1], f"{game} not opened from {menu}: {taken}"
        assert any(name.endswith(f"-{game}-won.png") for name in taken), taken


def two_rounds(exe, family, games, menu):
    with tempfile.TemporaryDirectory() as tmp:
        profile = os.path.join(tmp, "profile")
        round_of_games(exe, profile, os.path.join(tmp, "first"), games, menu, 0)
        round_of_games(exe, profile, os.path.join(tmp, "second"), games, menu, 1)
    print(f"{family} end to end: 2 rounds of {len(games)} games won")
