#!/usr/bin/env python3
"""The decorating game from the outside, two rounds through "EventsMenu" (tests/e2e/robot_rounds.py)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "..", "tests", "e2e"))
import robot_rounds  # noqa: E402

if __name__ == "__main__":
    robot_rounds.two_rounds(sys.argv[1], "decorate", ["DecorateTheTree"], "EventsMenu")
