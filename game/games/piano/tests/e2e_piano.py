#!/usr/bin/env python3
"""The piano games from the outside. The robot child opens each from the main menu, through "PlayPianoMenu":
the seven melodies are won and each stores its own success, free play is played and left with nothing stored.
"PlayPianoMelody7", which the events menu lists too, is then opened through the other of its two menus by the
driver and played back on the lit shells to its congratulations."""
import json
import os
import re
import subprocess
import sys
import tempfile

MELODIES = [f"PlayPianoMelody{n}" for n in range(1, 8)]
GAMES = ["PlayPianoFree"] + MELODIES
WON = re.compile(r"^(\S+) won in \d+\.\d s, successes (\d+) -> (\d+)$")
PLAYED = re.compile(r"^PlayPianoFree played 30 s, (\d+) notes, successes 0 -> 0$")


def stored_successes(profile):
    with open(os.path.join(profile, "preferences.json")) as f:
        entries = json.load(f)["entries"]
    return {e["key"]: e["value"] for e in entries if e["key"].endswith("-successes")}


def robot_round(exe, profile, shots):
    done = subprocess.run([exe, "--headless", "--profile", profile, "--autoplay", ",".join(GAMES),
                           "--shots", shots], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                          timeout=900)
    lines = done.stdout.splitlines()
    assert done.returncode == 0, f"exit {done.returncode}: {lines}\n{done.stderr[-3000:]}"
    assert len(lines) == len(GAMES), lines
    m = PLAYED.match(lines[0])
    assert m and int(m.group(1)) > 30, f"free play: {lines[0]!r}"
    for game, line in zip(MELODIES, lines[1:]):
        m = WON.match(line)
        assert m and m.group(1) == game and (m.group(2), m.group(3)) == ("0", "1"), f"not a win of {game}: {line!r}"
    stored = stored_successes(profile)
    expected = {f"{game}-successes": 1 for game in MELODIES}
    assert stored == expected, stored
    # Every game was reached through the piano menu, but melody 7, which the events menu also lists; each
    # melody was left after its congratulations. Returns the menu the robot took to melody 7.
    taken = sorted(os.listdir(shots))
    opened = [(taken[i - 1], name) for i, name in enumerate(taken)
              if name.endswith("-PlayPianoFree.png") or name.endswith("-PlayPianoMelody.png")]
    assert len(opened) == len(GAMES), taken
    for game, (menu, _) in zip(GAMES, opened):
        allowed = ("PlayPianoMenu", "EventsMenu") if game == "PlayPianoMelody7" else ("PlayPianoMenu",)
        assert any(m in menu for m in allowed), f"{game} opened from {menu}: {taken}"
    for game in MELODIES:
        assert any(name.endswith(f"-{game}-won.png") for name in taken), f"no congratulations of {game}"
    return "EventsMenu" if "EventsMenu" in opened[-1][0] else "PlayPianoMenu"


class Game:
    def __init__(self, exe, profile):
        self.proc = subprocess.Popen([exe, "--headless", "--drive", "--profile", profile],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def ok(self, **command):
        self.proc.stdin.write(json.dumps(command) + "\n")
        self.proc.stdin.flush()
        answer = json.loads(self.proc.stdout.readline() or "{}")
        assert answer.get("ok"), f"{command!r} failed: {answer!r}"
        return answer

    def goto(self, button, scene):
        self.ok(do="click", name=button)
        self.ok(do="until", scene=scene, timeout=5)
        self.ok(do="advance", seconds=1)  # the new screen's entrance

    def get(self, oid, component, field):
        return self.ok(do="get", object=oid, component=component, field=field)["value"]

    def close(self):
        self.ok(do="quit")
        self.proc.stdin.close()
        assert self.proc.wait(timeout=30) == 0


def melody_seven_through(menu, exe, profile):
    game = Game(exe, profile)
    game.ok(do="until", scene="MainMenu", timeout=20)
    game.ok(do="advance", seconds=1)
    game.goto(menu, menu)
    game.goto("game-PlayPianoMelody7", "PlayPianoMelody")
    controller = game.ok(do="find", component="PlayPianoMelodies")["objects"][0]["id"]
    shells = {game.get(o["id"], "ShellNote", "Note"): o["id"]
              for o in game.ok(do="find", component="ShellNote")["objects"]}
    assert sorted(shells) == ["Do", "Fa", "Mi", "Re", "Sol"], shells
    game.ok(do="until", object=controller, component="PlayPianoMelodies", field="_childsTurn", value=True,
            timeout=40)
    assert game.get(controller, "PlayPianoMelodies", "Melody") == 7
    steps = len(game.get(controller, "PlayPianoMelodies", "Steps"))
    assert steps == 24, steps  # Jingle Bells
    for step in range(steps):
        lit = [note for note, oid in shells.items() if game.get(oid, "ShellNote", "_isEnabled")]
        assert len(lit) == 1, f"step {step}: lit {lit}"
        game.ok(do="tap", object=shells[lit[0]])
        assert game.get(controller, "PlayPianoMelodies", "_currentStep") == step + 1
    game.ok(do="until", name="CongratsPanel", timeout=5)
    prefs = game.ok(do="prefs")["prefs"]
    assert prefs.get("PlayPianoMelody7-successes", {}).get("value") == 2, prefs
    game.close()


def main(exe):
    with tempfile.TemporaryDirectory() as tmp:
        profile = os.path.join(tmp, "profile")
        robot_menu = robot_round(exe, profile, os.path.join(tmp, "shots"))
        # Melody 7 once more, by the driver, through the other menu that lists it.
        melody_seven_through("PlayPianoMenu" if robot_menu == "EventsMenu" else "EventsMenu", exe, profile)
    print("piano end to end: free play and 7 melodies won from the main menu, melody 7 through both its menus")


if __name__ == "__main__":
    main(sys.argv[1])
