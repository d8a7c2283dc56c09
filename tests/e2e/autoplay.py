#!/usr/bin/env python3
"""Runs the robot child from the outside: every game that has a solver must be won, a game without one is
opened through the menus and reported, and a bad list is refused."""
import os
import re
import subprocess
import sys
import tempfile

WON = re.compile(r"^(\S+) won in \d+\.\d s, successes (\d+) -> (\d+)$")
# A game that cannot be won (free play) reports what the robot played, its successes unchanged.
PLAYED = re.compile(r"^(\S+) played .*, successes (\d+) -> (\d+)$")
# A colouring page has no win: the robot paints it and checks its photo.
PAINTED = re.compile(r"^(\S+) painted in \d+\.\d s, \d+ areas, photo .+\.png$")


def robot(exe, profile, *args):
    # Photos the robot takes go beside the profile, never into the user's pictures folder.
    done = subprocess.run([exe, "--headless", "--profile", profile, "--gallery", profile + "-pictures",
                           "--autoplay", *args],
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=1400)
    return done.returncode, done.stdout.splitlines(), done.stderr


def expect(condition, message):
    if not condition:
        raise AssertionError(message)


def main(exe):
    with tempfile.TemporaryDirectory() as tmp:
        # Every game with a solver, each won with one more success than before.
        code, lines, err = robot(exe, os.path.join(tmp, "solved"), "solved")
        for line in lines:
            m = WON.match(line)
            played = PLAYED.match(line)
            expect((m and int(m.group(3)) == int(m.group(2)) + 1) or (played and played.group(2) == played.group(3))
                   or PAINTED.match(line),
                   f"not a win: {line!r}\n{err}")
        expect(code == 0, f"exit {code} after {lines}\n{err}")

        # One game through the menus, with a screenshot of each screen on the way.
        shots = os.path.join(tmp, "shots")
        code, lines, err = robot(exe, os.path.join(tmp, "one"), "TheRightColor", "--shots", shots)
        expect(len(lines) == 1, lines)
        if WON.match(lines[0]):
            expect(code == 0, f"a win exits 0, got {code}")
        else:
            expect(lines[0] == "TheRightColor not won: no solver for TheRightColor", f"{lines[0]!r}\n{err}")
            expect(code == 1, f"a game not won exits 1, got {code}")
        taken = sorted(os.listdir(shots))
        for screen in ("MainMenu", "ShapesMenu", "TheRightColor"):
            expect(any(screen in name for name in taken), f"no screenshot of {screen} in {taken}")

        code, lines, err = robot(exe, os.path.join(tmp, "bad"), "NoSuchGame")
        expect(code == 2 and lines == [] and "NoSuchGame" in err, (code, lines, err))
    print("autoplay: 3 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1])
