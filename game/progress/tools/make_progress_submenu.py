#!/usr/bin/env python3
"""Writes assets/templates/ProgressSubMenu.json, the progress sub-menu of every game screen: a crown button
that shows the game's level and opens a panel with the level's picture and the success count on a slider
(from 0 to the gold threshold). A game scene uses it under the object its game controller names as
`_achievementSubMenu`:  {"id": "progress-menu", "use": "ProgressSubMenu", "parent": "progress"}

Run from the repository root after make_progress_data.py.
"""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[3] / "tools" / "scenegen"))
from scenegen import CORAL, TEMPLATES, Scene, box, button, call, image, stretch  # noqa: E402


def main():
    levels = json.loads((TEMPLATES / "AchievementsController.json").read_text(encoding="utf-8"))
    gold = levels["objects"][0]["components"][0]["fields"]["_achievements"][0]["Successes"]
    s = Scene()
    s.add("menu", "ProgressSubMenu", [
        stretch(), {"type": "Canvas", "fields": {"_sortingOrder": 1}},
        {"type": "ProgressMenuController", "fields": {"_canvas": "menu", "_subMenu": "panel",
                                                      "_slider": "slider", "_buttonCrown": "crown"}}])
    # The button sits in the bottom right corner: the panel stands on it, right edges aligned, so that it
    # opens inside the screen.
    s.add("panel", "ProgressPanel", [box(0, -10, 560, 220, (1, 0), (1, 1)), image("ui/panel", keep=False)],
          parent="menu", active=False)
    s.add("panel-shell", "Level", [box(40, 0, 150, 150, (0, 0.5), (0, 0.5)),
                                   image("progress/shell_none", raycast=False)], parent="panel")
    s.add("slider", "Successes", [box(110, 0, 300, 40), image(color="#ffffffcc", radius=20),
                                  {"type": "Slider", "fields": {"_minValue": 0, "_maxValue": gold,
                                                                "_wholeNumbers": True, "_fillRect": "fill",
                                                                "_interactable": False}}], parent="panel")
    s.add("fill", "Fill", [stretch(), image(color=CORAL, radius=20, raycast=False)], parent="slider")
    s.add("crown", "ProgressButton", [stretch(), image("progress/shell_none"),
                                      button([call("menu", "ProgressMenuController", "OnClickOnButton")])],
          parent="menu")
    s.write(TEMPLATES / "ProgressSubMenu.json")


if __name__ == "__main__":
    main()
