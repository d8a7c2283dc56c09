#!/usr/bin/env python3
"""Captures every shell screen headless through the driver, for a look: the loading screen, the main menu,
each menu of the tree, a game placeholder and the curtain.

    screenshots.py path/to/mossaria OUTDIR"""
import json
import os
import subprocess
import sys

MENUS = [("ShapesMenu", None), ("TheRightPictureMenu", None), ("NumbersMenu", None), ("LettersMenu", None),
         ("PuzzlesMenu", None), ("CompleteImageMenu", "PuzzlesMenu"), ("FillTheHolesMenu", "PuzzlesMenu"),
         ("MakeSomethingMenu", "PuzzlesMenu"), ("PuzzleMenu", "PuzzlesMenu"), ("ColoringMenu", None),
         ("ColoringPagesMenu", "ColoringMenu"), ("ColorTheSameWayMenu", "ColoringMenu"), ("PlayPianoMenu", None),
         ("PlayWithOurFriendsMenu", None), ("EventsMenu", None)]


def main(exe, out):
    os.makedirs(out, exist_ok=True)
    game = subprocess.Popen([exe, "--headless", "--drive", "--profile", os.path.join(out, "profile")],
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def send(**c):
        game.stdin.write(json.dumps(c) + "\n")
        game.stdin.flush()
        answer = json.loads(game.stdout.readline())
        if not answer.get("ok"):
            raise SystemExit(f"{c}: {answer}")
        return answer

    def shot(name):
        send(do="screenshot", path=os.path.join(out, name + ".png"))

    def go(button, scene):
        send(do="click", name=button)
        send(do="until", scene=scene, timeout=3)
        send(do="advance", frames=2)

    send(do="advance", frames=20)
    shot("Loading")
    send(do="until", scene="MainMenu", timeout=30)
    send(do="advance", frames=30)
    shot("MainMenu")
    for menu, parent in MENUS:
        if parent:
            go(parent, parent)
        go(menu, menu)
        shot(menu)
        go("BackButton", parent or "MainMenu")
        if parent:
            go("BackButton", "MainMenu")
    go("NumbersMenu", "NumbersMenu")
    go("game-CountTo9", "CountTo9")
    send(do="advance", frames=10)
    shot("GamePlaceholder")
    go("ReturnButton", "NumbersMenu")
    go("BackButton", "MainMenu")
    go("EventsMenu", "EventsMenu")
    send(do="click", name="game-RelayRace")
    send(do="advance", frames=16)
    shot("Curtain")
    send(do="quit")
    game.wait(timeout=30)
    print(f"screenshots in {out}")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
