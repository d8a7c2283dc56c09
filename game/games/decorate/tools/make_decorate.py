#!/usr/bin/env python3
"""Draws the decorating game's art (assets/sprites/decorate/), writes its animations
(assets/animations/decorate-*), its scene (assets/scenes/DecorateTheTree.json), its menu tile and its
spoken introduction (the "Voices" string table of every language). Rerun after changing any of them:

    python3 game/games/decorate/tools/make_decorate.py

Art: 100 viewBox units per world unit, each picture centred on its pivot."""
import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[4] / "tools" / "scenegen"))
import scenegen  # noqa: E402
from scenegen import ANIMATIONS, ASSETS, SCENES, call, round_button, update_strings, write_json  # noqa: E402

SPRITES = ASSETS / "sprites" / "decorate"
INK = "#5A2340"
HEADER = "written by game/games/decorate/tools/make_decorate.py"
INTRO = {"en": "Hang the decorations on the kelp tree! Then take a photo of your tree!",
         "fr": "Accroche les décorations sur le sapin d'algues ! Ensuite, prends ton sapin en photo !",
         "es": "¡Cuelga los adornos en el árbol de algas! ¡Luego hazle una foto a tu árbol!",
         "de": "Häng die Schmuckstücke an den Algenbaum! Dann mach ein Foto von deinem Baum!"}

# The tree's outline in world units about its object (a fir of three tiers on a trunk), counter-clockwise.
TREE_CENTRE = (0.0, -0.6)
TREE_OUTLINE = [(-0.45, -3.4), (0.45, -3.4), (0.45, -2.9), (2.9, -2.9), (1.5, -1.2), (2.3, -1.2), (1.0, 0.5),
                (1.6, 0.5), (0.0, 2.6), (-1.6, 0.5), (-1.0, 0.5), (-2.3, -1.2), (-1.5, -1.2), (-2.9, -2.9),
                (-0.45, -2.9)]
# The picture is 640 x 640 viewBox units (6.4 x 6.4 world units) centred on the object.
TREE_PX = 640


def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}">'
            f'<defs>{defs}</defs>{body}</svg>\n')


def radial(id_, inner, outer, cx="40%", cy="35%"):
    return (f'<radialGradient id="{id_}" cx="{cx}" cy="{cy}" r="75%"><stop offset="0%" stop-color="{inner}"/>'
            f'<stop offset="100%" stop-color="{outer}"/></radialGradient>')


def linear(id_, top, bottom):
    return (f'<linearGradient id="{id_}" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="{top}"/>'
            f'<stop offset="100%" stop-color="{bottom}"/></linearGradient>')


def px(x, y):
    """World units about the tree's object to its picture's viewBox."""
    return TREE_PX / 2 + x * 100, TREE_PX / 2 - y * 100


def tree_svg():
    pts = " ".join(f"{px(x, y)[0]:.0f},{px(x, y)[1]:.0f}" for x, y in TREE_OUTLINE)
    # Kelp fronds drawn inside the outline: each tier a fan of blades.
    fronds = ""
    for (y0, y1, half) in ((-2.9, -1.2, 2.6), (-1.2, 0.5, 2.0), (0.5, 2.6, 1.3)):
        for i in range(7):
            t = i / 6
            x = -half * 0.8 + t * half * 1.6
            bx, by = px(x * 0.9, y0 + 0.15)
            tx, ty = px(x * 0.35, y1 - 0.25)
            fronds += (f'<path d="M{bx:.0f} {by:.0f} Q{(bx + tx) / 2 + 12:.0f} {(by + ty) / 2:.0f} {tx:.0f} {ty:.0f}" '
                       f'fill="none" stroke="#2FA35C" stroke-width="10" stroke-linecap="round" '
                       f'stroke-opacity="0.8"/>')
    star_x, star_y = px(0, 2.75)
    star = " ".join(f"{star_x + r * math.sin(a):.0f},{star_y - r * math.cos(a):.0f}"
                    for k in range(10) for a, r in [(k * math.pi / 5, 34 if k % 2 == 0 else 15)])
    body = (f'<polygon points="{pts}" fill="url(#kelp)" stroke="{INK}" stroke-width="10" stroke-linejoin="round"/>'
            + fronds +
            f'<polygon points="{star}" fill="#FFD84D" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>'
            f'<ellipse cx="{TREE_PX / 2}" cy="{px(0, -3.42)[1]:.0f}" rx="120" ry="16" fill="#0B2440" '
            f'fill-opacity="0.25"/>')
    return svg(TREE_PX, TREE_PX, body, linear("kelp", "#5EDC8C", "#1F8A4C"))


def floor_svg():
    body = (f'<rect width="2800" height="1200" fill="url(#sea)"/>'
            f'<path d="M0 0 L300 0 L700 1200 L500 1200 Z M1900 0 L2150 0 L2450 1200 L2250 1200 Z" fill="#FFFFFF" '
            f'fill-opacity="0.06"/>'
            f'<path d="M0 1000 C600 960 1200 1040 1800 990 C2300 960 2600 1000 2800 990 L2800 1200 L0 1200 Z" '
            f'fill="url(#sand)"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" fill-opacity="0.5"/>'
                      for x, y, r in ((300, 200, 5), (700, 120, 4), (1200, 260, 6), (1700, 150, 4), (2100, 300, 5),
                                      (2500, 180, 6), (900, 420, 4), (2300, 520, 5))))
    return svg(2800, 1200, body, linear("sea", "#2C6FB8", "#0E3768") + linear("sand", "#E8D5A8", "#C9AF7A"))


# --- decorations: each drawn with its hook at the top middle, 120 x 150 ------------------------------

def hanger(body, defs, w=120, h=150):
    """A decoration with its string from the hook (top middle) down to the picture."""
    return svg(w, h, f'<path d="M{w / 2} 6 L{w / 2} 40" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
                     f'<circle cx="{w / 2}" cy="8" r="6" fill="#FFD84D" stroke="{INK}" stroke-width="4"/>' + body, defs)


def shell_svg(color, dark):
    ribs = "".join(f'<path d="M60 136 L{60 + 46 * math.cos(a):.0f} {136 - 82 * math.sin(a):.0f}" stroke="{dark}" '
                   f'stroke-width="4"/>' for a in [math.pi * (i + 1) / 6 for i in range(5)])
    return hanger(f'<path d="M14 136 C10 70 34 44 60 44 C86 44 110 70 106 136 Z" fill="url(#g)" stroke="{INK}" '
                  f'stroke-width="6" stroke-linejoin="round"/>{ribs}'
                  f'<rect x="40" y="128" width="40" height="16" rx="6" fill="url(#g)" stroke="{INK}" stroke-width="5"/>',
                  radial("g", "#FFFFFF", color))


def starfish_svg(color):
    pts = " ".join(f"{60 + r * math.sin(a):.0f},{96 - r * math.cos(a):.0f}"
                   for k in range(10) for a, r in [(k * math.pi / 5, 50 if k % 2 == 0 else 22)])
    return hanger(f'<polygon points="{pts}" fill="url(#g)" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
                  f'<circle cx="60" cy="96" r="6" fill="#FFFFFF" fill-opacity="0.6"/>', radial("g", "#FFE0C0", color))


def bauble_svg(color, paint):
    return hanger(f'<rect x="46" y="38" width="28" height="16" rx="4" fill="#FFD84D" stroke="{INK}" stroke-width="5"/>'
                  f'<circle cx="60" cy="96" r="44" fill="url(#g)" stroke="{INK}" stroke-width="6"/>'
                  f'<path d="M18 96 Q60 116 102 96" fill="none" stroke="{paint}" stroke-width="8"/>'
                  f'<ellipse cx="44" cy="78" rx="10" ry="14" fill="#FFFFFF" fill-opacity="0.55"/>',
                  radial("g", "#FFFFFF", color, "35%", "30%"))


def pearl_svg():
    return hanger('<circle cx="60" cy="92" r="40" fill="url(#g)" stroke="#5A2340" stroke-width="6"/>'
                  '<ellipse cx="46" cy="76" rx="10" ry="12" fill="#FFFFFF" fill-opacity="0.8"/>',
                  radial("g", "#FFFFFF", "#D9CCE8", "35%", "30%"))


def fish_svg(color, fin):
    return hanger(f'<path d="M96 96 L118 74 L118 118 Z" fill="{fin}" stroke="{INK}" stroke-width="5" '
                  f'stroke-linejoin="round"/>'
                  f'<ellipse cx="58" cy="96" rx="44" ry="32" fill="url(#g)" stroke="{INK}" stroke-width="6"/>'
                  f'<path d="M60 66 Q70 50 84 68" fill="{fin}" stroke="{INK}" stroke-width="5"/>'
                  f'<circle cx="34" cy="88" r="8" fill="#FFFFFF" stroke="{INK}" stroke-width="3"/>'
                  f'<circle cx="33" cy="89" r="4" fill="#2B1030"/>'
                  f'<path d="M22 106 Q30 112 38 106" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>',
                  radial("g", "#FFFFFF", color))


def garland_svg(kind):
    """A garland between two hooks 240 apart (at x 20 and 260 of 280), sagging in the middle."""
    beads = ""
    for i in range(9):
        t = i / 8
        x = 20 + 240 * t
        y = 20 + 70 * math.sin(math.pi * t)
        if kind == "shells":
            beads += (f'<path d="M{x - 12:.0f} {y + 12:.0f} C{x - 12:.0f} {y - 6:.0f} {x + 12:.0f} {y - 6:.0f} '
                      f'{x + 12:.0f} {y + 12:.0f} Z" fill="#FFC7D9" stroke="{INK}" stroke-width="4"/>')
        elif kind == "baubles":
            beads += f'<circle cx="{x:.0f}" cy="{y + 4:.0f}" r="12" fill="{["#FF6B6B", "#FFD84D", "#7FD3F0"][i % 3]}" ' \
                     f'stroke="{INK}" stroke-width="4"/>'
        else:
            beads += (f'<ellipse cx="{x:.0f}" cy="{y + 4:.0f}" rx="14" ry="9" fill="{["#FFB347", "#7FD3F0"][i % 2]}" '
                      f'stroke="{INK}" stroke-width="4"/>')
    rope = " ".join(f"{20 + 240 * i / 20:.0f},{20 + 70 * math.sin(math.pi * i / 20):.0f}" for i in range(21))
    body = (f'<polyline points="{rope}" fill="none" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>'
            f'<polyline points="{rope}" fill="none" stroke="#FFD84D" stroke-width="4" stroke-linecap="round"/>'
            + beads + "".join(f'<circle cx="{x}" cy="20" r="8" fill="#FFD84D" stroke="{INK}" stroke-width="4"/>'
                              for x in (20, 260)))
    return svg(280, 110, body)


PACKS = {
    "shells": [("shell_pink", shell_svg("#FF9EC0", "#D9608E")), ("shell_gold", shell_svg("#FFD27A", "#D9A030")),
               ("starfish_orange", starfish_svg("#FF8A5B")), ("shell_blue", shell_svg("#9FD8FF", "#4A9ED6")),
               ("starfish_red", starfish_svg("#FF5E78"))],
    "baubles": [("bauble_red", bauble_svg("#FF5E5E", "#FFD84D")), ("bauble_blue", bauble_svg("#5AA8FF", "#FFFFFF")),
                ("pearl", pearl_svg()), ("bauble_green", bauble_svg("#5EDC8C", "#FF5E78")),
                ("bauble_purple", bauble_svg("#B58CFF", "#FFF3A8"))],
    "fish": [("fish_orange", fish_svg("#FFB347", "#FF7A3D")), ("fish_blue", fish_svg("#7FD3F0", "#3F8FD6")),
             ("fish_yellow", fish_svg("#FFE066", "#FFB800")), ("fish_pink", fish_svg("#FF9EC0", "#E05C8E")),
             ("fish_green", fish_svg("#8FE08A", "#3C9A47"))],
}


def write_art():
    SPRITES.mkdir(parents=True, exist_ok=True)
    files = {"tree": tree_svg(), "floor": floor_svg()}
    for pack, items in PACKS.items():
        files.update({f"{pack}_{name}": text for name, text in items})
        files[f"{pack}_garland"] = garland_svg(pack)
    for name, text in files.items():
        (SPRITES / f"{name}.svg").write_text(text)


def parts(text):
    defs = text[text.index("<defs>") + 6:text.index("</defs>")]
    body = text[text.index("</defs>") + 7:text.rindex("</svg>")]
    return defs, body


def write_tile():
    folder = ASSETS / "sprites" / "tiles" / "games"
    folder.mkdir(parents=True, exist_ok=True)
    layers = [(tree_svg(), 42, 34, 0.34, "kelp")]
    for i, (x, y, text) in enumerate(((112, 150, bauble_svg("#FF5E5E", "#FFD84D")),
                                      (156, 196, shell_svg("#FF9EC0", "#D9608E")),
                                      (84, 206, fish_svg("#FFB347", "#FF7A3D")),
                                      (128, 104, starfish_svg("#FF8A5B")))):
        layers.append((text, x - 20, y - 30, 0.36, "g"))
    defs = linear("tilebg", "#6FA8E8", "#1F4F8F")
    body = ('<rect x="10" y="14" width="280" height="280" rx="56" fill="#42828B"/>'
            '<rect x="10" y="8" width="280" height="280" rx="56" fill="url(#tilebg)"/>')
    for i, (text, x, y, scale, gid) in enumerate(layers):
        d, b = parts(text)
        d = d.replace(f'id="{gid}"', f'id="{gid}{i}"')
        b = b.replace(f"url(#{gid})", f"url(#{gid}{i})")
        defs += d
        body += f'<g transform="translate({x} {y}) scale({scale})">{b}</g>'
    body += (f'<rect x="10" y="8" width="280" height="280" rx="56" fill="none" stroke="{INK}" stroke-width="8"/>'
             '<ellipse cx="150" cy="46" rx="100" ry="20" fill="#FFFFFF" opacity="0.3"/>')
    (folder / "DecorateTheTree.svg").write_text(svg(300, 300, body, defs))


def write_animations():
    write_json(ANIMATIONS / "clips" / "decorate-swing.json", {
        "comment": "A hung decoration swings gently about its hook.", "length": 2.0, "loop": True,
        "ease": "easeInOut",
        "tracks": [{"target": "Swing", "property": "rotation", "keys": [
            {"time": 0, "value": 0}, {"time": 0.5, "value": 7}, {"time": 1.0, "value": 0},
            {"time": 1.5, "value": -7}, {"time": 2.0, "value": 0}]}]})
    write_json(ANIMATIONS / "decorate-decoration.json", {
        "comment": "A decoration: swings about its hook while \"Move\" is on.",
        "parameters": [{"name": "Move", "type": "bool"}], "defaultState": "Idle",
        "states": [{"name": "Idle"}, {"name": "Swinging", "clip": "decorate-swing"}],
        "transitions": [{"from": "Idle", "to": "Swinging", "bool": "Move", "value": True},
                        {"from": "Swinging", "to": "Idle", "bool": "Move", "value": False}]})


# --- the scene -------------------------------------------------------------------------------------

# Where the decorations wait, beside the tree: three on each side, the garland lowest on the right.
REST = [(-5.4, 2.2), (-5.4, 0.2), (-5.4, -1.8), (5.4, 2.2), (5.4, 0.2), (5.7, -2.0)]


def decoration(s, pack, index, name, parent):
    oid = f"{pack}-{index}"
    x, y = REST[index]
    garland = name == "garland"
    # The root sits on the hook (the middle of the two for the garland); the picture hangs below it and
    # swings about it; the collider covers the picture.
    s.add(oid, f"Decoration{name.title().replace('_', '')}", [
        {"type": "CircleCollider2D", "fields": {"_radius": 1.1 if garland else 0.6, "_isTrigger": True,
                                                "_offset": [0, -0.4 if garland else -0.85]}},
        {"type": "Animator", "fields": {"_controller": "decorate-decoration"}},
        {"type": "Decoration", "fields": {"_hooks": [f"{oid}-hook{h}" for h in range(2 if garland else 1)]}}],
        parent=parent, transform={"position": [x, y, 0]})
    s.add(f"{oid}-swing", "Swing", [], parent=oid)
    s.add(f"{oid}-sprite", "Sprite", [{"type": "SpriteRenderer", "fields": {
        "_sprite": f"decorate/{pack}_{name}", "_sortingOrder": 20 + index}}], parent=f"{oid}-swing",
        transform={"position": [0, -0.35, 0] if garland else [0, -0.67, 0]})
    hooks = [(-1.2, 0), (1.2, 0)] if garland else [(0, 0)]
    for h, (hx, hy) in enumerate(hooks):
        s.add(f"{oid}-hook{h}", f"Hook{h + 1}", [{"type": "DecorationHook"}], parent=oid,
              transform={"position": [hx, hy, 0]})


def scene():
    area = (-7.2, -4.4, 7.2, 3.6)
    s = scenegen.game_scene("DecorateController", {"_frame": "frame", "_takePictureButton": "take-picture"},
                            player="DragAndDropPlayer", introduction="voices/DecorateTheTreeIntro", hint_kind=None,
                            area=area, background="decorate/floor",
                            background_scale=[scenegen.backdrop_scale(28, 12, area)] * 2)
    s.add("music", "Music", [{"type": "AudioSource", "fields": {"_clip": "music/winter", "_loop": True,
                                                                "_volume": 0.6}},
                             {"type": "MusicController"}])
    # The frame around the tree: drops in at the start, falls away when the tree is done.
    s.add("frame", "Frame", [
        {"type": "SpriteRenderer", "fields": {"_sprite": "commons/vertical_frame", "_sortingOrder": 5}},
        {"type": "VerticalFrame", "fields": {"_particles": "frame-sparkles", "_pausePosition": TREE_CENTRE[1]}}],
        tag="Frame", transform={"position": [TREE_CENTRE[0], 15, 0.1], "scale": [2.0, 1.3]})
    s.add("frame-sparkles", "FrameSparkles", [scenegen.particles(60, "#FFE066", 1.2, 3.5, 0.22, 2.5, 0.4)],
          transform={"position": [0, 0, 0.4]})
    s.add("tree", "KelpTree", [
        {"type": "SpriteRenderer", "fields": {"_sprite": "decorate/tree", "_sortingOrder": 0}},
        {"type": "PolygonCollider2D", "fields": {"_points": [list(p) for p in TREE_OUTLINE], "_isTrigger": True}}],
        tag="Goal", transform={"position": [TREE_CENTRE[0], TREE_CENTRE[1], 0.2]})
    packs = []
    for pack, items in PACKS.items():
        root = f"pack-{pack}"
        s.add(root, f"Pack{pack.title()}", [], template=True)
        for index, (name, _) in enumerate(items):
            decoration(s, pack, index, name, root)
        decoration(s, pack, 5, "garland", root)
        packs.append(root)
    s.controller_fields["_decorationsPacks"] = packs
    # The photo: its own camera on the tree, the print shown for a moment, and the button bottom left,
    # asleep until the tree is done.
    s.add("print", "PhotoPrint", [{"type": "PictureSprite", "fields": {"_size": [6.0, 6.0], "_border": 0.22,
                                                                       "_sortingOrder": 100}}],
          transform={"position": [0, 0, -2], "scale": [1, 1], "rotation": 4})
    s.add("photo-camera", "PhotoCamera", [
        {"type": "Camera", "fields": {"_orthographicSize": 4.2, "_backgroundColor": scenegen.DEEP}},
        {"type": "TakePictureManager", "fields": {"_toDisable": ["canvas"], "_picture": "print"}}],
        transform={"position": [TREE_CENTRE[0], TREE_CENTRE[1], -10]})
    round_button(s, "take-picture", "TakePictureButton", "canvas", "buttons/camera", 40, -36,
                 [call("photo-camera", "TakePictureManager", "TakePicture")], (0, 1), size=170,
                 extra=[{"type": "TakePictureButton", "fields": {"_alwaysEnabled": False, "_button": "take-picture"}}])
    s.write(SCENES / "DecorateTheTree.json", HEADER)


def write_intro():
    def change(code, tables):
        tables["Voices"]["DecorateTheTreeIntro"] = INTRO[code]
    update_strings(change)


if __name__ == "__main__":
    write_art()
    write_tile()
    write_animations()
    scene()
    write_intro()
