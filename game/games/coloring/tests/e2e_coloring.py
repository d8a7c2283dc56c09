#!/usr/bin/env python3
"""The colouring games from the outside: two rounds of the models through "ColorTheSameWayMenu"
(tests/e2e/robot_rounds.py), then every page painted and photographed through "ColoringPagesMenu"."""
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "..", "tests", "e2e"))
import robot_rounds  # noqa: E402

MODELS = ["ColorFishes", "ColorSeahorses", "ColorGlimmo", "Color123", "ColorABC", "ColorIJK", "ColorRST"]
PAGES = ["ColoringGlimmo", "ColoringSun", "ColoringSea", "ColoringBoat", "ColoringTurtles", "ColoringNarwhals",
         "ColoringPuffaldo", "ColoringMermaid"]
PAINTED = re.compile(r"^(\S+) painted in \d+\.\d s, (\d+) areas, photo (.+\.png)$")


def pages(exe):
    with tempfile.TemporaryDirectory() as tmp:
        gallery, profile = os.path.join(tmp, "gallery"), os.path.join(tmp, "profile")
        done = subprocess.run([exe, "--headless", "--profile", profile, "--gallery", gallery, "--autoplay",
                               ",".join(PAGES)], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                              timeout=900)
        lines = done.stdout.splitlines()
        assert done.returncode == 0, f"exit {done.returncode}: {lines}\n{done.stderr[-3000:]}"
        assert len(lines) == len(PAGES), lines
        for page, line in zip(PAGES, lines):
            m = PAINTED.match(line)
            assert m and m.group(1) == page, f"not a painted {page}: {line!r}"
            assert os.path.isfile(m.group(3)) and m.group(3).startswith(gallery), line
        # A page is never won: no success stored.
        # (A profile where nothing was ever counted may have no preference file at all.)
        prefs = os.path.join(profile, "preferences.json")
        stored = robot_rounds.stored_successes(profile) if os.path.exists(prefs) else {}
        assert not any(stored.get(f"{p}-successes") for p in PAGES), stored
    print(f"coloring pages end to end: {len(PAGES)} pages painted and photographed")


def unwritable_gallery(exe):
    """A gallery "folder" that is a file: the error pop-up shows, the folder is named on standard error and
    the painting stays."""
    with tempfile.TemporaryDirectory() as tmp:
        gallery = os.path.join(tmp, "not-a-folder")
        with open(gallery, "w") as f:
            f.write("a file where the pictures should go")
        done = subprocess.run([exe, "--headless", "--profile", os.path.join(tmp, "profile"), "--gallery", gallery,
                               "--autoplay", "ColoringSun"], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              text=True, timeout=300)
        assert done.returncode == 1, done.stdout
        assert done.stdout.strip() == ("ColoringSun not won: the photo was not saved: the error pop-up showed, "
                                       "the painting kept"), done.stdout
        assert gallery in done.stderr, done.stderr[-2000:]
    print("coloring pages end to end: an unwritable gallery shows the error and keeps the painting")


if __name__ == "__main__":
    robot_rounds.two_rounds(sys.argv[1], "coloring", MODELS, "ColorTheSameWayMenu")
    pages(sys.argv[1])
    unwritable_gallery(sys.argv[1])
