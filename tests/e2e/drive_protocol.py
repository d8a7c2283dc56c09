#!/usr/bin/env python3
"""Drives a headless game through the automation protocol, as an outside test script would."""
import json
import subprocess
import sys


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
    game = Game(exe, "--seed", "1")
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
    print("drive protocol: 1 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1])
