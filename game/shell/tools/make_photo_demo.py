#!/usr/bin/env python3
"""Writes the photo demo: a small drawing made of shapes, a hint hand, the camera button and its photo
camera, and the print that shows the photo for a moment; and the camera button's picture. Rewrites the
files in place:

    python3 game/shell/tools/make_photo_demo.py

Open it with `mossaria --start PhotoDemo`; photos go to `--gallery DIR`, in the album named after the game.
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[3] / "tools" / "scenegen"))
from scenegen import ASSETS, DEEP, INK, SCENES, Scene, call, camera, canvas, round_button, ui_handler  # noqa: E402

# Outlined like every button: a golden face, the camera in white with the ink line around it.
CAMERA_ICON = (
    '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 200" width="200" height="200">'
    '<defs><radialGradient id="face" cx="50%" cy="30%" r="70%"><stop offset="0" stop-color="#FFE194"/>'
    '<stop offset="1" stop-color="#FFC93D"/></radialGradient></defs>'
    '<circle cx="100" cy="106" r="88" fill="#997824"/>'
    f'<circle cx="100" cy="100" r="88" fill="url(#face)" stroke="{INK}" stroke-width="8"/>'
    '<ellipse cx="100" cy="48" rx="52" ry="20" fill="#FFFFFF" opacity="0.35"/>'
    f'<path d="M 76 66 L 84 54 H 116 L 124 66 Z" fill="#FFFFFF" stroke="{INK}" stroke-width="10" '
    'stroke-linejoin="round"/>'
    f'<rect x="44" y="66" width="112" height="78" rx="18" fill="#FFFFFF" stroke="{INK}" stroke-width="10"/>'
    f'<circle cx="100" cy="105" r="27" fill="#7FD3FF" stroke="{INK}" stroke-width="10"/>'
    '<circle cx="92" cy="97" r="8" fill="#FFFFFF"/>'
    f'<circle cx="138" cy="82" r="6" fill="{INK}"/>'
    '</svg>\n')

CENTRE = (0.5, 0.5)


def sprite(name, tint=None, order=0):
    f = {"_sprite": name, "_sortingOrder": order}
    if tint:
        f["_color"] = tint
    return {"type": "SpriteRenderer", "fields": f}


def place(x, y, z=0, scale=1.0, rotation=0):
    t = {"position": [x, y, z], "scale": [scale, scale]}
    if rotation:
        t["rotation"] = rotation
    return t


def photo_demo():
    f = Scene()
    camera(f)
    f.add("background", "Background", [sprite("backgrounds/undersea", order=-100)], transform={"scale": [1.2, 1.2]})

    # The child's drawing, inside the square the photo camera sees (10 x 10 units about the centre).
    f.add("drawing", "Drawing", [])
    for oid, name, asset, tint, t in (
            ("tail", "Tail", "shapes/triangle_white", "#ff9f43", place(-2.5, 0.4, 0, 1.1, 90)),
            ("body", "Body", "shapes/circle_white", "#ff9f43", place(-0.3, 0.4, 0, 1.5)),
            ("eye", "Eye", "shapes/circle_white", None, place(0.5, 0.9, -0.1, 0.4)),
            ("star", "Star", "shapes/star", None, place(2.8, 2.9, 0, 0.8)),
            ("heart", "Heart", "shapes/heart", None, place(2.9, -2.3, 0, 0.7)),
            ("flower", "Flower", "shapes/flower", None, place(-3.0, -2.7, 0, 0.8))):
        f.add(oid, name, [sprite(asset, tint, order=1)], parent="drawing", transform=t)
    # A hint that the photo leaves out.
    f.add("hand", "HintHand", [sprite("commons/hand", order=5)], transform=place(1.6, -3.2, -0.5, 0.8, 20))

    # The print: where the photo shows for a moment, over the drawing.
    f.add("print", "PhotoPrint", [{"type": "PictureSprite", "fields": {
        "_size": [6.4, 6.4], "_border": 0.22, "_sortingOrder": 100}}], transform=place(0, 0, -2, 1, 4))
    # The photo camera frames the drawing; hidden until a photo is taken.
    f.add("photo-camera", "PhotoCamera", [
        {"type": "Camera", "fields": {"_orthographicSize": 5, "_backgroundColor": DEEP}},
        {"type": "TakePictureManager", "fields": {"_toDisable": ["hand"], "_picture": "print"}}],
          transform={"position": [0, 0, -10]})

    # The scene's audio: the shutter and the voices, through the long-lived sounds.
    f.add("audio", "AudiosController", [{"type": "AudiosController"}])
    ui_handler(f)
    canvas(f, "canvas", "PhotoCanvas", 10)
    round_button(f, "take-picture", "TakePictureButton", "canvas", "buttons/camera", -60, -60,
                 [call("photo-camera", "TakePictureManager", "TakePicture")], (1, 1), size=170,
                 extra=[{"type": "TakePictureButton", "fields": {"_alwaysEnabled": True,
                                                                 "_button": "take-picture"}}])
    f.write(SCENES / "PhotoDemo.json")


if __name__ == "__main__":
    (ASSETS / "sprites" / "buttons" / "camera.svg").write_text(CAMERA_ICON, encoding="utf-8")
    photo_demo()
