#!/usr/bin/env python3
"""The search games from the outside, two rounds each through its menu (tests/e2e/robot_rounds.py)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "..", "tests", "e2e"))
import robot_rounds  # noqa: E402

if __name__ == "__main__":
    robot_rounds.two_rounds(sys.argv[1], "hide and seek", ["HideNSeekAtlantid", "HideNSeekSun"],
                            "PlayWithOurFriendsMenu")
    robot_rounds.two_rounds(sys.argv[1], "egg hunt", ["EasterEggsHunt"], "EventsMenu")
