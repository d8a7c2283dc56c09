#!/usr/bin/env python3
"""Drives a headless game through the automation protocol, as an outside test script would."""
import json
import os
import signal
import subprocess
import sys
import tempfile


class Game:
    def __init__(self, exe, *args):
        self.proc = subprocess.Popen([exe, "--headless", "--drive", *args], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, text=True)

    def send(self, command):
        line = command if isinstance(command, str) else json.dumps(command)
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        answer = self.proc.stdout.readline()
        if not answer:
            raise AssertionError(f"no answer to {line!r}")
        return json.loads(answer)

    def close(self):
        answer = self.send({"do": "quit"})
        assert answer["ok"], answer
        self.proc.stdin.close()
        rest = self.proc.stdout.read()
        assert rest == "", f"nothing may follow the answer to quit, got {rest!r}"
        assert self.proc.wait(timeout=30) == 0


def expect(condition, message):
    if not condition:
        raise AssertionError(message)


def main(exe):
    with tempfile.TemporaryDirectory() as tmp:
        basics(exe, tmp)
        touches_and_state(exe, tmp)
        stop_on_signal(exe, tmp)
    print("drive protocol: 3 passed, 0 failed")


def basics(exe, tmp):
    # A profile of its own: a test never reads or writes the player's.
    game = Game(exe, "--seed", "1", "--profile", os.path.join(tmp, "basics"))
    a = game.send({"do": "advance", "frames": 30})
    expect(a["ok"] and a["frame"] == 30 and abs(a["time"] - 1.0) < 1e-9, a)
    a = game.send({"do": "advance", "seconds": 2})
    expect(a["frame"] == 90, a)
    bad = game.send("this is not json")
    expect(not bad["ok"] and "error" in bad, bad)
    unknown = game.send({"do": "teleport"})
    expect(not unknown["ok"], unknown)
    scene = game.send({"do": "scene"})
    expect(scene["ok"] and isinstance(scene["scene"], str) and scene["scene"], scene)
    found = game.send({"do": "find", "name": "Background", "inactive": True})
    expect(found["ok"] and isinstance(found["objects"], list), found)
    for o in found["objects"]:
        expect(isinstance(o["id"], int) and len(o["world"]) == 3, o)
    timeout = game.send({"do": "until", "name": "NoSuchObject", "timeout": 1})
    expect(not timeout["ok"] and "timeout" in timeout["error"], timeout)
    game.close()


def touches_and_state(exe, tmp):
    """The Done-when lines, then the menus by widget name, and the state a test reads back."""
    game = Game(exe, "--profile", os.path.join(tmp, "a"))
    a = game.send({"do": "until", "scene": "MainMenu", "timeout": 30})
    expect(a["ok"], a)
    prefs = game.send({"do": "prefs"})
    expect(prefs["ok"] and isinstance(prefs["prefs"], dict) and isinstance(prefs["flushed"], bool), prefs)
    ui = game.send({"do": "ui"})
    expect(ui["ok"], ui)
    names = {w["name"] for w in ui["widgets"]}
    expect("ShapesMenu" in names, names)
    for w in ui["widgets"]:
        expect(len(w["rect"]) == 4 and isinstance(w["interactable"], bool) and w["kind"], w)
    expect(game.send({"do": "click", "name": "ShapesMenu"})["ok"], "click")
    expect(game.send({"do": "until", "scene": "ShapesMenu", "timeout": 30})["ok"], "menu")
    buttons = game.send({"do": "find", "component": "GameInMenuButton"})["objects"]
    expect(buttons, "the menu has game buttons")
    for b in buttons:
        expect(len(b["screen"]) == 2 and "GameInMenuButton" in b["components"], b)
    name = game.send({"do": "get", "object": buttons[0]["id"], "component": "GameInMenuButton", "field": "_gameName"})
    expect(name["ok"] and isinstance(name["value"], str) and name["value"], name)
    badge = game.send({"do": "get", "object": buttons[0]["id"], "component": "GameInMenuButton", "field": "_new"})
    expect(badge["ok"] and (badge["value"] is None or isinstance(badge["value"], int)), badge)
    expect(game.send({"do": "tap", "screen": [5, 795]})["ok"], "tap")
    drag = game.send({"do": "drag", "from": [0, 0], "to": [1, 1], "world": True, "seconds": 0.2})
    expect(drag["ok"], drag)
    # Two fingers landing in one frame, then lifting in the next.
    both = game.send({"do": "touch", "fingers": [{"finger": 0, "phase": "began", "world": [-1, 0]},
                                                 {"finger": 1, "phase": "began", "world": [1, 0]}]})
    expect(both["ok"] and [f["finger"] for f in both["fingers"]] == [0, 1], both)
    lift = game.send({"do": "touch", "fingers": [{"finger": 0, "phase": "ended", "world": [-1, 0]},
                                                 {"finger": 1, "phase": "ended", "world": [1, 0]}]})
    expect(lift["ok"] and lift["time"] > both["time"], lift)
    twice = game.send({"do": "touch", "fingers": [{"finger": 0, "phase": "began", "world": [0, 0]},
                                                  {"finger": 0, "phase": "ended", "world": [0, 0]}]})
    expect(not twice["ok"] and "twice" in twice["error"], twice)
    shot = os.path.join(tmp, "shots", "menu.png")
    expect(game.send({"do": "screenshot", "path": shot})["ok"] and os.path.getsize(shot) > 0, "screenshot")
    game.close()


def stop_on_signal(exe, tmp):
    """SIGINT while the driver waits for a line ends the game cleanly, with the progress kept."""
    profile = os.path.join(tmp, "b")
    game = Game(exe, "--profile", profile)
    expect(game.send({"do": "until", "scene": "MainMenu", "timeout": 30})["ok"], "main menu")
    expect(game.send({"do": "click", "name": "ShapesMenu"})["ok"], "click")
    expect(game.send({"do": "until", "scene": "ShapesMenu", "timeout": 30})["ok"], "menu")
    game.send({"do": "advance", "seconds": 1})
    expect(game.send({"do": "click", "name": "game-TheRightColor"})["ok"], "game")
    expect(game.send({"do": "until", "scene": "TheRightColor", "timeout": 30})["ok"], "in the game")
    game.send({"do": "advance", "seconds": 1})
    # A game still on its placeholder counts nothing with its cheer button (only a game's end does); one
    # that has its own scene by now is simply left as it is.
    cheered = game.send({"do": "click", "name": "CheerButton"})["ok"]
    game.proc.send_signal(signal.SIGINT)
    expect(game.proc.wait(timeout=30) == 0, "exit code after SIGINT")
    expect(game.proc.stdout.read() == "", "nothing on standard output after the signal")
    if cheered:
        with open(os.path.join(profile, "preferences.json")) as f:
            saved = json.load(f)
        keys = {e["key"]: e["value"] for e in saved["entries"]}
        expect("TheRightColor-successes" not in keys, keys)


if __name__ == "__main__":
    main(sys.argv[1])
