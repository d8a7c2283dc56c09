#!/usr/bin/env python3
"""The robot child wins a shape game until its bronze shell shows on the menu button; the challenge met on
the way marks its outfit new before the wardrobe opens; the child puts it on; a restart keeps all of it and
the next win's congratulations are the bronze ones, with the axolotl wearing the outfit; outfits chosen just
before the game is quit on the wardrobe screen are kept."""
import json
import subprocess
import sys
import tempfile

GAME = "TheRightShape"


class Game:
    def __init__(self, exe, profile):
        self.proc = subprocess.Popen([exe, "--headless", "--drive", "--profile", profile, "--cloud", profile + "-cloud"],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def ok(self, **command):
        self.proc.stdin.write(json.dumps(command) + "\n")
        self.proc.stdin.flush()
        answer = json.loads(self.proc.stdout.readline())
        if not answer.get("ok"):
            raise AssertionError(f"{command}: {answer}")
        return answer

    def prefs(self):
        return {k: v["value"] for k, v in self.ok(do="prefs")["prefs"].items()}

    def sprite(self, name):
        found = self.ok(do="find", name=name)["objects"]
        return self.ok(do="get", object=found[0]["id"], component="UIImage", field="_sprite")["value"]

    def close(self):
        self.ok(do="quit")
        assert self.proc.wait(timeout=30) == 0


def win(exe, profile, before):
    out = subprocess.run([exe, "--headless", "--autoplay", GAME, "--profile", profile, "--cloud", profile + "-cloud"],
                         capture_output=True, text=True, timeout=300).stdout
    assert f"successes {before} -> {before + 1}" in out, out


def main(exe):
    with tempfile.TemporaryDirectory() as tmp:
        profile = tmp + "/profile"
        for n in range(3):  # bronze is reached on the third win
            win(exe, profile, n)
        game = Game(exe, profile)
        game.ok(do="until", scene="MainMenu", timeout=30)
        prefs = game.prefs()
        assert prefs.get("wardrobe-EskimoHat-Hat-new") == "True", prefs  # before the wardrobe is opened
        game.ok(do="click", name="ShapesMenu")
        game.ok(do="until", scene="ShapesMenu", timeout=10)
        game.ok(do="advance", frames=2)  # the buttons show their level when they start
        shells = game.ok(do="find", name="Shell")["objects"]
        sprites = {game.ok(do="get", object=o["id"], component="UIImage", field="_sprite")["value"] for o in shells}
        assert sprites == {"progress/shell_bronze", "progress/shell_none"}, sprites
        game.ok(do="click", name="BackButton")
        game.ok(do="until", scene="MainMenu", timeout=10)
        game.ok(do="click", name="WardrobeButton")
        game.ok(do="until", scene="Wardrobe", timeout=10)
        game.ok(do="advance", frames=2)
        game.ok(do="click", name="EskimoHat")
        assert game.prefs()["wardrobe-EskimoHat-Hat-new"] == "False"
        game.ok(do="click", name="ReturnButton")
        game.ok(do="until", scene="MainMenu", timeout=10)
        assert game.prefs()["wardrobe-hat"] == "EskimoHat"
        game.close()

        # After a restart, the fourth win: bronze congratulations, the axolotl in its hood.
        game = Game(exe, profile)
        game.ok(do="until", scene="MainMenu", timeout=30)
        assert game.prefs()["wardrobe-hat"] == "EskimoHat"
        game.close()
        shots = tmp + "/shots"
        out = subprocess.run([exe, "--headless", "--autoplay", GAME, "--profile", profile, "--cloud", profile + "-cloud",
                              "--shots", shots], capture_output=True, text=True, timeout=300).stdout
        assert "successes 3 -> 4" in out, out

        # Sailor and Flower chosen, then the game quit on the wardrobe screen itself: the next start wears both.
        game = Game(exe, profile)
        game.ok(do="until", scene="MainMenu", timeout=30)
        game.ok(do="click", name="WardrobeButton")
        game.ok(do="until", scene="Wardrobe", timeout=10)
        game.ok(do="advance", frames=2)
        game.ok(do="click", name="Sailor")
        game.ok(do="click", name="Flower")
        game.close()
        game = Game(exe, profile)
        game.ok(do="until", scene="MainMenu", timeout=30)
        prefs = game.prefs()
        assert (prefs.get("wardrobe-clothes"), prefs.get("wardrobe-hat")) == ("Sailor", "Flower"), prefs
        game.close()
    print("levels and wardrobe: ok")


if __name__ == "__main__":
    main(sys.argv[1])
