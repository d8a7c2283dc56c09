#!/usr/bin/env python3
"""The puzzles and the make-a-friend games from the outside (tests/e2e/robot_rounds.py): the robot child opens
each from the main menu through "PuzzlesMenu" and "PuzzleMenu" or "MakeSomethingMenu" (the snowman through
"EventsMenu"), wins it, and the success is stored; a second round on the same profile stores a second."""
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "..", "tests", "e2e"))
import robot_rounds  # noqa: E402

GROUPS = [
    ("PuzzleMenu", ["PuzzleSun", "PuzzleTurtles", "PuzzleSea", "PuzzleAtlantid", "PuzzleBoat", "PuzzlePuffaldo",
                    "PuzzleWreck", "PuzzleSeahorses"]),
    ("MakeSomethingMenu", ["MakeSelka", "MakeLunea", "MakeQuivelle", "MakeVantuko", "MakeATurtle", "MakeABoat"]),
    ("EventsMenu", ["MakeASnowman"]),
]


def main(exe, only=None):
    with tempfile.TemporaryDirectory() as tmp:
        profile = os.path.join(tmp, "profile")
        count = 0
        for menu, games in GROUPS:
            games = [g for g in games if not only or g in only]
            if not games:
                continue
            for n in range(2):
                robot_rounds.round_of_games(exe, profile, os.path.join(tmp, f"{menu}-{n}"), games, menu, n)
            count += len(games)
    print(f"puzzles end to end: 2 rounds of {count} games won")


if __name__ == "__main__":
    main(sys.argv[1], set(sys.argv[2:]) or None)
