#!/usr/bin/env python3
"""The parents' gate and area end to end through the driver: the parents' button shows the gate and speaks,
a wrong year clears the boxes and stays on the menu, a right one opens "Help"; there the language and a
volume change, and both are still there at the next start with the same profile.

    parents_gate.py path/to/mossaria"""
import datetime
import json
import shutil
import subprocess
import sys
import tempfile

MINIMUM_AGE = 18


class Game:
    def __init__(self, exe, profile):
        self.proc = subprocess.Popen([exe, "--headless", "--drive", "--profile", profile],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def ok(self, **command):
        self.proc.stdin.write(json.dumps(command) + "\n")
        self.proc.stdin.flush()
        line = self.proc.stdout.readline()
        if not line:
            raise AssertionError(f"no answer to {command!r}")
        answer = json.loads(line)
        if not answer.get("ok"):
            raise AssertionError(f"{command!r} failed: {answer!r}")
        return answer

    def find(self, name):
        return self.ok(do="find", name=name)["objects"]

    def boxes(self):
        shown = ""
        for i in range(1, 5):
            digit = self.find(f"Digit{i}")
            expect(digit, f"no digit box {i}")
            text = [o for o in self.find("Text") if o["rect"] and inside(o["rect"], digit[0]["rect"])]
            expect(text, f"no text in box {i}")
            shown += self.ok(do="get", object=text[0]["id"], component="UIText", field="_text")["value"]
        return shown

    def type_year(self, year):
        for digit in str(year):
            self.ok(do="click", name=f"Key{digit}")

    def prefs(self):
        return {k: v["value"] for k, v in self.ok(do="prefs")["prefs"].items()}

    def played(self):
        return [p["name"] for p in self.ok(do="audio")["played"]]

    def close(self):
        self.ok(do="quit")
        self.proc.stdin.close()
        assert self.proc.wait(timeout=30) == 0


def inside(inner, outer):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return ox <= x + w / 2 <= ox + ow and oy <= y + h / 2 <= oy + oh


def expect(condition, message):
    if not condition:
        raise AssertionError(message)


def main():
    exe = sys.argv[1]
    profile = tempfile.mkdtemp(prefix="mossaria-parents-")
    latest = datetime.date.today().year - MINIMUM_AGE
    try:
        game = Game(exe, profile)
        game.ok(do="until", scene="MainMenu", timeout=30)
        # The welcome voice holds the voice lock: the gate's voice would be dropped while it speaks.
        for _ in range(40):
            if not any(p["type"] == "Voice" for p in game.ok(do="audio")["playing"]):
                break
            game.ok(do="advance", seconds=0.25)
        game.played()
        game.ok(do="click", name="ParentsButton")
        game.ok(do="advance", frames=2)
        expect(game.find("ParentalGate"), "the parents' button shows no gate")
        expect("AdultsOnly" in game.played(), "the gate does not say it is for adults")

        # A year too late: the digits show for the one-second check, then the boxes are empty again.
        game.type_year(latest + 1)
        expect(game.boxes() == str(latest + 1), f"boxes show {game.boxes()!r}")
        game.ok(do="advance", seconds=1.2)
        expect(game.boxes() == "____", f"a wrong year left {game.boxes()!r}")
        expect(game.ok(do="scene")["scene"] == "MainMenu", "a wrong year left the menu")
        expect(game.find("ParentalGate"), "a wrong year closed the gate")

        # The latest year accepted opens the parents' area.
        game.type_year(latest)
        game.ok(do="until", scene="Help", timeout=3)
        game.ok(do="advance", frames=2)
        expect(not game.find("ParentalGate"), "the gate stays over the parents' area")

        # The settings page: French, and the voices silent.
        game.ok(do="click", name="Tab-help-settings")
        game.ok(do="advance", frames=2)
        game.played()
        game.ok(do="click", name="Language-fr")
        game.ok(do="advance", frames=3)
        expect("Language" in game.played(), "choosing a language says nothing")
        slider = [o for o in game.find("Slider") if inside(o["rect"], game.find("VoicesVolume")[0]["rect"])]
        expect(slider, "no voices slider")
        x, y, w, h = slider[0]["rect"]
        game.ok(do="drag", **{"from": [x + 4, y + h / 2], "to": [x - 200, y + h / 2]}, seconds=0.2)
        prefs = game.prefs()
        expect(prefs.get("selected-locale") == "fr", f"selected-locale is {prefs.get('selected-locale')!r}")
        expect(prefs.get("voices-volume") == 0, f"voices-volume is {prefs.get('voices-volume')!r}")
        game.close()

        # The next start reads them back.
        game = Game(exe, profile)
        game.ok(do="until", scene="MainMenu", timeout=30)
        prefs = game.prefs()
        expect(prefs.get("selected-locale") == "fr" and prefs.get("voices-volume") == 0,
               f"after a restart: {prefs!r}")
        game.close()
    finally:
        shutil.rmtree(profile, ignore_errors=True)
    print("parents' gate: wrong year cleared, right year opened Help, settings kept")


if __name__ == "__main__":
    main()
