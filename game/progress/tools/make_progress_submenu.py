#!/usr/bin/env python3
"""Writes assets/templates/ProgressSubMenu.json, the progress sub-menu of every game screen: a crown button
that shows the game's level and opens a panel with the level's picture and the success count on a slider
(from 0 to the gold threshold). A game scene uses it under the object its game controller names as
`_achievementSubMenu`:  {"id": "progress-menu", "use": "ProgressSubMenu", "parent": "progress"}

Run from the repository root after make_progress_data.py.
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[3]
CORAL = "#ff7f6e"


def rect(x, y, w, h, anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"_anchorMin": list(anchor), "_anchorMax": list(anchor),
                                                "_pivot": list(pivot), "_sizeDelta": [w, h],
                                                "_anchoredPosition": [x, y]}}


def stretch():
    return {"type": "RectTransform", "fields": {"_anchorMin": [0, 0], "_anchorMax": [1, 1], "_sizeDelta": [0, 0],
                                                "_anchoredPosition": [0, 0]}}


def main():
    levels = json.loads((ROOT / "assets/templates/AchievementsController.json").read_text())
    gold = levels["objects"][0]["components"][0]["fields"]["_achievements"][0]["Successes"]
    call = {"target": "menu", "component": "ProgressMenuController", "method": "OnClickOnButton"}
    objects = [
        {"id": "menu", "name": "ProgressSubMenu", "components": [
            stretch(), {"type": "Canvas", "fields": {"_sortingOrder": 1}},
            {"type": "ProgressMenuController", "fields": {"_canvas": "menu", "_subMenu": "panel",
                                                          "_slider": "slider", "_buttonCrown": "crown"}}]},
        # The panel hangs below the button, towards the middle of the screen.
        {"id": "panel", "name": "ProgressPanel", "active": False, "parent": "menu", "components": [
            rect(0, 10, 560, 220, (1, 1), (1, 0)), {"type": "UIImage", "fields": {
                "_sprite": "ui/panel", "_preserveAspect": False}}]},
        {"id": "panel-shell", "name": "Level", "parent": "panel", "components": [
            rect(40, 0, 150, 150, (0, 0.5), (0, 0.5)), {"type": "UIImage", "fields": {
                "_sprite": "progress/shell_none", "_preserveAspect": True, "_raycastTarget": False}}]},
        {"id": "slider", "name": "Successes", "parent": "panel", "components": [
            rect(110, 0, 300, 40, (0.5, 0.5), (0.5, 0.5)),
            {"type": "UIImage", "fields": {"_color": "#ffffffcc", "_cornerRadius": 20}},
            {"type": "Slider", "fields": {"_minValue": 0, "_maxValue": gold, "_wholeNumbers": True,
                                          "_fillRect": "fill", "_interactable": False}}]},
        {"id": "fill", "name": "Fill", "parent": "slider", "components": [
            stretch(), {"type": "UIImage", "fields": {"_color": CORAL, "_cornerRadius": 20, "_raycastTarget": False}}]},
        {"id": "crown", "name": "ProgressButton", "parent": "menu", "components": [
            stretch(), {"type": "UIImage", "fields": {"_sprite": "progress/shell_none", "_preserveAspect": True}},
            {"type": "Button", "fields": {"_pressedColor": "#d8d0e0", "_onClick": [call]}}]},
    ]
    out = ROOT / "assets/templates/ProgressSubMenu.json"
    out.write_text(json.dumps({"objects": objects}, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
