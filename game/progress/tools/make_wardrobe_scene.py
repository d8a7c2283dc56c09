#!/usr/bin/env python3
"""Writes the wardrobe screen, assets/scenes/Wardrobe.json: the axolotl on the left, a row of clothes and a
row of hats on the right (each toggle named after its outfit, with its lock and new badge), the challenge
pop-up; the way back is the long-lived return button. The rows follow the wardrobe data's configured order.

Run from the repository root after make_progress_data.py: python3 game/progress/tools/make_wardrobe_scene.py
"""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[3] / "tools" / "scenegen"))
from scenegen import (CORAL, SCENES, TEMPLATES, Scene, button, call, camera, canvas, image, rect,  # noqa: E402
                      stretch, text, title, ui_handler)


def row_centre(width):
    """Right of the mascot, but never past the right edge of the narrowest screen (4:3: 720 reference
    pixels from the middle), 20 pixels kept free."""
    return min(300, 700 - width / 2)


def row(s, kind, kind_button, outfits, y):
    rid = f"{kind.lower()}-row"
    size, gap = 96, 8
    width = len(outfits) * size + (len(outfits) - 1) * gap
    s.add(rid, f"{kind}Row", [rect(row_centre(width), y, width, size), {"type": "ToggleGroup"},
                              {"type": "HorizontalLayout", "fields": {"_spacing": gap}},
                              {"type": "WardrobeOutfitList"}], parent="canvas")
    for outfit in outfits:
        name, locked = outfit["Name"], outfit["Locked"]
        oid = f"{kind.lower()}-{name}"
        s.add(oid, name, [rect(0, 0, size, size), image(color="#ffffffdd", radius=22),
                          {"type": "Toggle", "fields": {"_group": rid, "_graphic": f"{oid}-on",
                                                        "_pressedColor": "#d8d0e0"}},
                          {"type": kind_button, "fields": {"Name": name, "_new": f"{oid}-new",
                                                      "_challengeLock": f"{oid}-lock" if locked else None}}],
              parent=rid)
        s.add(f"{oid}-on", "Selected", [rect(0, -12, size - 20, 10, (0.5, 1), (0.5, 0)),
                                        image(color=CORAL, radius=5, raycast=False)], parent=oid)
        if name == "None":
            s.add(f"{oid}-icon", "Icon", [rect(0, 22, 60, 60, (0.5, 0), (0.5, 0)),
                                          image("settings/close", raycast=False)], parent=oid)
        else:
            # A small axolotl wearing the piece: the picture is drawn on the mascot's own frame.
            s.add(f"{oid}-mascot", "Mascot", [stretch(), image("axolotl/axolotl", color="#ffffff80", raycast=False)],
                  parent=oid)
            sprite = f"wardrobe/{kind.lower()}_{name.lower()}"
            s.add(f"{oid}-icon", "Icon", [stretch(), image(sprite, raycast=False)], parent=oid)
        if locked:
            s.add(f"{oid}-lock", "ChallengeLock", [stretch(), image(color="#5a234099", radius=22),
                                                   button([call(oid, kind_button, "OnClickOnChallengeLock")],
                                                          pressed=None)], parent=oid)
            s.add(f"{oid}-lock-icon", "Lock", [rect(0, 18, 64, 64), image("settings/lock", raycast=False)],
                  parent=f"{oid}-lock")
        s.add(f"{oid}-new", "New", [rect(-8, 8, 34, 34, (1, 0), (0.5, 0.5)),
                                    image(color=CORAL, radius=17, raycast=False)], parent=oid)


def main():
    data = json.loads((TEMPLATES / "WardrobeDataController.json").read_text(encoding="utf-8"))
    groups = data["objects"][0]["components"][0]["fields"]["_outfits"]
    s = Scene()
    camera(s)
    ui_handler(s)
    # The scene's own sounds: none of its own, so the challenge voices come from the long-lived ones.
    s.add("audios", "AudiosController", [{"type": "AudiosController"}])
    s.add("game", "WardrobeController", [{"type": "WardrobeController", "fields": {
        "_axolotl": "axolotl", "_clothesToggleGroup": "clothes-row", "_hatToggleGroup": "hat-row"}}],
        tag="GameController")
    # The mascot, with its two attachment points at its own origin (the pieces share its frame).
    s.add("axolotl", "Axolotl", [{"type": "SpriteRenderer", "fields": {"_sprite": "axolotl/axolotl",
                                                                        "_sortingOrder": 10}},
                                 {"type": "WardrobeAxolotl", "fields": {"_body": "axolotl-body",
                                                                        "_head": "axolotl-head"}}],
          transform={"position": [-5.0, -0.9, 0], "scale": [1.45, 1.45]})
    s.add("axolotl-body", "Body", [], parent="axolotl")
    s.add("axolotl-head", "Head", [], parent="axolotl")
    canvas(s, "canvas", "WardrobeCanvas", 1)
    title(s, "canvas", table="UI", entry="wardrobe-title")
    # The way back is the long-lived return button, shown over every screen that is not a menu.
    for group, y in zip(groups, (380, 640)):
        kind = "Hat" if group["Type"] == 1 else "Clothes"
        s.add(f"{kind.lower()}-caption", f"{kind}Caption",
              [rect(300, y - 80, 600, 64), text("", 48, "#ffffff", True, "UI", f"wardrobe-{kind.lower()}")], parent="canvas")
        row(s, kind, f"Wardrobe{kind}Button", group["Outfits"], y)
    # The challenge pop-up waits hidden over everything.
    s.add("popup", "ChallengePopUp", [rect(0, 0, 900, 620, (0.5, 0.5), (0.5, 0.5)),
                                      image("ui/panel", keep=False),
                                      {"type": "ChallengePopUp", "fields": {
                                          "_achievementImage": "popup-shell", "_challengeText": "popup-text",
                                          "_slider": "popup-slider", "_status": "popup-status"}}],
          parent="canvas", active=False)
    s.add("popup-shell", "Shell", [rect(0, 50, 170, 170, (0.5, 0), (0.5, 0)), image("progress/shell_none",
                                                                                   raycast=False)], parent="popup")
    s.add("popup-text", "Challenge", [rect(0, 235, 780, 170, (0.5, 0), (0.5, 0)), text("", 44, bold=True, wrap=True)],
          parent="popup")
    s.add("popup-slider", "Slider", [rect(-60, 440, 560, 44, (0.5, 0), (0.5, 0)), image(color="#ffffffcc", radius=22),
                                     {"type": "Slider", "fields": {"_minValue": 0, "_maxValue": 1,
                                                                   "_fillRect": "popup-fill", "_interactable": False}}],
          parent="popup")
    s.add("popup-fill", "Fill", [stretch(), image(color=CORAL, radius=22, raycast=False)], parent="popup-slider")
    s.add("popup-status", "Status", [rect(300, 430, 200, 64, (0.5, 0), (0.5, 0)), text("0 / 0", 48, bold=True)], parent="popup")
    s.add("popup-close", "CloseButton", [rect(-20, 20, 110, 110, (1, 0), (1, 0)), image("ui/close"),
                                         button([call("popup", "ChallengePopUp", "ClosePopUp")], pressed=None)],
          parent="popup")
    s.write(SCENES / "Wardrobe.json")


if __name__ == "__main__":
    main()
