#!/usr/bin/env python3
"""The counting games from the outside, two rounds each through "NumbersMenu" and "LettersMenu"
(tests/e2e/robot_rounds.py)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "..", "tests", "e2e"))
import robot_rounds  # noqa: E402

if __name__ == "__main__":
    robot_rounds.two_rounds(sys.argv[1], "numbers", ["CountTo9", "CountWithCards"], "NumbersMenu")
    robot_rounds.two_rounds(sys.argv[1], "letters",
                            ["AlphabetWithCardsAI", "AlphabetWithCardsJR", "AlphabetWithCardsSZ"], "LettersMenu")
