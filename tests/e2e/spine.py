#!/usr/bin/env python3
"""The app's spine end to end through the driver: start-up to the main menu with the welcome voice, every menu
by taps, random mode over 200 draws, the curtain for exactly the marked games, and progress surviving a
restart with the same profile.

    spine.py path/to/mossaria"""
import json
import shutil
import subprocess
import sys
import tempfile

TOP_MENUS = ["ShapesMenu", "TheRightPictureMenu", "NumbersMenu", "LettersMenu", "PuzzlesMenu", "ColoringMenu",
             "PlayPianoMenu", "PlayWithOurFriendsMenu", "EventsMenu"]
SUB_MENUS = {"ColoringMenu": ["ColoringPagesMenu", "ColorTheSameWayMenu"],
             "PuzzlesMenu": ["CompleteImageMenu", "FillTheHolesMenu", "MakeSomethingMenu", "PuzzleMenu"]}
CURTAIN_GAMES = {"ColoringGlimmo", "ColoringSun", "ColoringSea", "ColoringBoat", "ColoringTurtles",
                 "ColoringNarwhals", "ColoringPuffaldo", "ColoringMermaid", "DecorateTheTree", "DrawAPumpkin",
                 "100Metres", "RelayRace", "HurdleRace", "EasterEggsHunt", "MakeASnowman"}
NOT_RANDOM = {"PlayPianoFree"} | {g for g in CURTAIN_GAMES if g.startswith("Coloring")}


class Game:
    def __init__(self, exe, profile):
        self.proc = subprocess.Popen([exe, "--headless", "--drive", "--seed", "7", "--profile", profile],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def send(self, **command):
        self.proc.stdin.write(json.dumps(command) + "\n")
        self.proc.stdin.flush()
        answer = self.proc.stdout.readline()
        if not answer:
            raise AssertionError(f"no answer to {command!r}")
        return json.loads(answer)

    def ok(self, **command):
        answer = self.send(**command)
        if not answer.get("ok"):
            raise AssertionError(f"{command!r} failed: {answer!r}")
        return answer

    def scene(self):
        return self.ok(do="scene")["scene"]

    def goto(self, button, scene):
        self.ok(do="click", name=button)
        self.ok(do="until", scene=scene, timeout=3)
        self.ok(do="advance", frames=1)  # the new scene's starts

    def get(self, name, component, field):
        objects = self.ok(do="find", name=name)["objects"]
        expect(objects, f"no object {name}")
        return self.ok(do="get", object=objects[0]["id"], component=component, field=field)["value"]

    def close(self):
        self.ok(do="quit")
        self.proc.stdin.close()
        assert self.proc.wait(timeout=30) == 0


def expect(condition, message):
    if not condition:
        raise AssertionError(message)


def start(game):
    game.ok(do="until", scene="MainMenu", timeout=30)
    # Let the main menu's first frames run (the welcome voice is already under way).
    game.ok(do="advance", frames=2)


def first_run(exe, profile):
    game = Game(exe, profile)
    start(game)
    played = [p["name"] for p in game.ok(do="audio")["played"]]
    expect("Welcome" in played, f"the welcome voice was not played: {played}")

    # The stored "new" mark shows on the puzzles button and leads to its game; starting it clears it.
    expect(game.ok(do="find", name="PuzzlesMenu-new")["objects"], "no new badge on the puzzles button")
    expect(not game.ok(do="find", name="NumbersMenu-new")["objects"], "a new badge on the numbers button")
    game.goto("PuzzlesMenu", "PuzzlesMenu")
    game.goto("MakeSomethingMenu", "MakeSomethingMenu")
    game.goto("game-MakeATurtle", "MakeATurtle")
    game.ok(do="advance", frames=20)
    game.goto("ReturnButton", "MakeSomethingMenu")
    expect(not game.ok(do="find", name="game-MakeATurtle-new")["objects"], "the new badge stayed")
    game.goto("BackButton", "PuzzlesMenu")
    game.goto("BackButton", "MainMenu")
    expect(not game.ok(do="find", name="PuzzlesMenu-new")["objects"], "the puzzles badge stayed")

    # Every menu by taps, and back.
    for menu in TOP_MENUS:
        game.goto(menu, menu)
        for sub in SUB_MENUS.get(menu, []):
            game.goto(sub, sub)
            game.goto("BackButton", menu)
        game.goto("BackButton", "MainMenu")

    # A game not built yet, from its menu: its placeholder shows the stored successes, and the axolotl
    # cheers on a tap without counting one (only a game's end counts).
    game.goto("EventsMenu", "EventsMenu")
    game.goto("game-100Metres", "100Metres")
    game.ok(do="advance", frames=25)  # the curtain opens again
    expect(game.get("Count", "UIText", "_text") == "3", "the placeholder does not show the stored successes")
    for _ in range(3):
        game.ok(do="click", name="CheerButton")
    expect(game.get("Count", "UIText", "_text") == "3", "a cheer on the placeholder counted a success")
    game.goto("ReturnButton", "EventsMenu")
    prefs = game.ok(do="prefs")
    expect(prefs["prefs"].get("100Metres-successes", {}).get("value") == 3, prefs)
    game.goto("BackButton", "MainMenu")

    # The curtain: shown for exactly the fifteen marked games, whichever menu starts them.
    curtained = set()
    menus_with_games = [m for m in TOP_MENUS if m not in SUB_MENUS] + [s for v in SUB_MENUS.values() for s in v]
    parent = {s: m for m, subs in SUB_MENUS.items() for s in subs}
    seen = set()
    for menu in menus_with_games:
        if menu in parent:
            game.goto(parent[menu], parent[menu])
        game.goto(menu, menu)
        buttons = [o["name"] for o in game.ok(do="find", component="GameInMenuButton")["objects"]]
        for button in buttons:
            gid = button[len("game-"):]
            if gid in seen:
                continue
            seen.add(gid)
            game.ok(do="click", name=button)
            game.ok(do="advance", frames=1)
            if game.ok(do="find", name="Curtain")["objects"]:
                curtained.add(gid)
            scene = "PlayPianoMelody" if gid.startswith("PlayPianoMelody") else gid
            game.ok(do="until", scene=scene, timeout=3)  # a real game scene or its placeholder
            game.ok(do="advance", frames=25)  # the curtain opens again
            expect(not game.ok(do="find", name="Curtain")["objects"], f"the curtain stayed over {gid}")
            game.goto("ReturnButton", menu)
        game.goto("BackButton", parent.get(menu, "MainMenu"))
        if menu in parent:
            game.goto("BackButton", "MainMenu")
    expect(len(seen) == 90, f"{len(seen)} games reached from the menus")
    expect(curtained == CURTAIN_GAMES, f"curtain for {sorted(curtained ^ CURTAIN_GAMES)}")

    # Random mode: 200 draws, never the same twice in a row, never a game kept out of it.
    game.ok(do="click", name="RandomModeButton")
    last, drawn = None, set()
    for draw in range(200):
        if draw:
            game.ok(do="click", name="NextButton")
        game.ok(do="advance", frames=20)  # past the curtain's 0.5 s, when the game needs it
        game.ok(do="advance", frames=30)
        current = game.ok(do="scene")["scene"]
        melody = current == "PlayPianoMelody"
        name = current if not melody else f"melody {draw}"
        expect(current != last or melody, f"draw {draw} repeats {current}")
        expect(current not in NOT_RANDOM, f"draw {draw} gave {current}")
        last = current
        drawn.add(name)
    expect(len(drawn) > 40, f"only {len(drawn)} different games in 200 draws")
    game.goto("HomeButton", "MainMenu")
    game.close()


def second_run(exe, profile):
    game = Game(exe, profile)
    start(game)
    expect(not game.ok(do="find", name="PuzzlesMenu-new")["objects"], "the cleared mark came back")
    game.goto("EventsMenu", "EventsMenu")
    game.goto("game-100Metres", "100Metres")
    count = game.get("Count", "UIText", "_text")
    expect(count == "3", f"the successes did not survive the restart: {count!r}")
    prefs = game.ok(do="prefs")["prefs"]
    expect(prefs.get("MakeATurtle-new", {}).get("value") == "False", prefs.get("MakeATurtle-new"))
    game.close()


def main(exe):
    profile = tempfile.mkdtemp(prefix="mossaria-spine-")
    try:
        # A "new" mark from a previous version: the main menu's puzzles badge, cleared by starting the game;
        # and three successes of a game not built yet.
        with open(f"{profile}/preferences.json", "w") as f:
            json.dump({"format": "mossaria-preferences", "version": 1,
                       "entries": [{"key": "MakeATurtle-new", "type": "string", "value": "True"},
                                   {"key": "100Metres-successes", "type": "int", "value": 3}]}, f)
        first_run(exe, profile)
        second_run(exe, profile)
    finally:
        shutil.rmtree(profile, ignore_errors=True)
    print("spine: 1 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1])
