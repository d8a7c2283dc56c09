#!/usr/bin/env python3
"""Draws the shape games' art (assets/sprites/shapes/) and writes their three scenes
(assets/scenes/TheRightColor.json, TheRightShape.json, TheRightSize.json). Rerun after changing either.

Art: 100 viewBox units per world unit; pieces are 2 units across, outlines 2.3. Gradients use percentage
coordinates only (the loader draws fraction coordinates flat)."""
import math
import os
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[4] / "tools" / "scenegen"))
import scenegen  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", "..", ".."))
SPRITES = os.path.join(ROOT, "assets", "sprites", "shapes")
SCENES = os.path.join(ROOT, "assets", "scenes")

INK = "#1F3A5F"  # the friendly dark outline of every piece


def poly(points):
    return "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in points) + " Z"


def regular(n, r, start=-90.0):
    return [(r * math.cos(math.radians(start + 360 * i / n)), r * math.sin(math.radians(start + 360 * i / n)))
            for i in range(n)]


def star(r_out, r_in):
    pts = []
    for i in range(10):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(-90 + 36 * i)
        pts.append((r * math.cos(a), r * math.sin(a)))
    return pts


def flower(r, petals=6, depth=0.28, steps=180):
    pts = []
    for i in range(steps):
        a = 2 * math.pi * i / steps
        rr = r * (1 - depth + depth * math.cos(petals * a)) if False else r * (1 - depth * (1 - abs(math.cos(petals * a / 2))))
        pts.append((rr * math.cos(a - math.pi / 2), rr * math.sin(a - math.pi / 2)))
    return pts


# name: (tag, path centred on 0 in a frame of about -90..90, colour of the piece, voice identifier)
SHAPES = {
    "circle": ("Tag1", "M-84 0 A84 84 0 1 0 84 0 A84 84 0 1 0 -84 0 Z", "#FF6B6B", 84),
    "square": ("Tag2", "M-62 -76 H62 Q76 -76 76 -62 V62 Q76 76 62 76 H-62 Q-76 76 -76 62 V-62 Q-76 -76 -62 -76 Z",
               "#4D96FF", 85),
    "triangle": ("Tag3", poly([(0, -84), (88, 70), (-88, 70)]), "#6BCB77", 87),
    "star": ("Tag4", poly(star(92, 40)), "#FFD93D", 86),
    "heart": ("Tag5", "M0 78 C-40 50 -90 18 -88 -28 C-86 -62 -52 -80 -26 -74 C-12 -70 -4 -60 0 -50 "
                      "C4 -60 12 -70 26 -74 C52 -80 86 -62 88 -28 C90 18 40 50 0 78 Z", "#FF5DA2", 83),
    "diamond": ("Tag6", poly([(0, -90), (66, 0), (0, 90), (-66, 0)]), "#3FD0D4", 81),
    "flower": ("Tag7", poly(flower(90)), "#C780FA", 82),
    "rectangle": ("Tag8", "M-78 -50 H78 Q90 -50 90 -38 V38 Q90 50 78 50 H-78 Q-90 50 -90 38 V-38 Q-90 -50 -78 -50 Z",
                  "#FF9F45", 92),
    "pentagon": ("Tag9", poly(regular(5, 88)), "#2EC4B6", 93),
    "arrow": ("Tag10", poly([(-88, -26), (10, -26), (10, -66), (90, 0), (10, 66), (10, 26), (-88, 26)]),
              "#FF7F50", 94),
    "semicircle": ("Tag11", "M-88 40 A88 88 0 0 1 88 40 Z", "#9B5DE5", 95),
    "donut": ("Tag12", "M-84 0 A84 84 0 1 0 84 0 A84 84 0 1 0 -84 0 Z M-36 0 A36 36 0 1 1 36 0 A36 36 0 1 1 -36 0 Z",
              "#F15BB5", 96),
    "crescent": ("Tag13", "M30 -82 A86 86 0 1 0 30 82 A110 110 0 0 1 30 -82 Z", "#FEE440", 97),
    "cross": ("Tag14", poly([(-28, -86), (28, -86), (28, -28), (86, -28), (86, 28), (28, 28), (28, 86), (-28, 86),
                             (-28, 28), (-86, 28), (-86, -28), (-28, -28)]), "#00BBF9", 98),
}

# name: (tag, colour, voice identifier). Only colours a child of three names, each far from the others as the
# eye sees them (no rose beside pink); the voice says the name.
COLORS = {
    "blue": ("Tag21", "#1E6FE0", 74), "green": ("Tag22", "#2BA84A", 75), "pink": ("Tag23", "#FF8AC8", 76),
    "purple": ("Tag24", "#8E44AD", 77), "red": ("Tag25", "#E53030", 78),
    "yellow": ("Tag27", "#FFD60A", 80), "orange": ("Tag28", "#FF8C1A", 91), "white": ("Tag29", "#FFFFFF", 99),
    "black": ("Tag30", "#222222", 100), "gray": ("Tag31", "#9AA5B1", 101), "brown": ("Tag32", "#8B5A2B", 102),
}


def lighter(hex_colour, amount):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    mix = lambda c: round(c + (255 - c) * amount)
    return f"#{mix(r):02X}{mix(g):02X}{mix(b):02X}"


# Where a round shape's shine sits (the engine draws arcs under a scale transform unscaled, so round
# shapes get an ellipse instead of a shrunken copy of themselves).
SHINE = {"circle": (-36, -42, -35), "donut": (-48, -42, -40), "semicircle": (-36, -14, -25),
         "crescent": (-54, -24, -65)}


def piece_svg(name, path, colour):
    even = ' fill-rule="evenodd"' if path.count("Z") > 1 else ""
    if name in SHINE:
        x, y, angle = SHINE[name]
        shine = (f'<ellipse cx="0" cy="0" rx="20" ry="11" transform="translate({x} {y}) rotate({angle})" '
                 f'fill="#FFFFFF" fill-opacity="0.45"/>')
    else:
        shine = f'<path d="{path}" transform="scale(0.62) translate(-22 -30)" fill="#FFFFFF" fill-opacity="0.28"{even}/>'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 200" width="200" height="200">'
            f'<defs><linearGradient id="fill" x1="0%" y1="0%" x2="0%" y2="100%">'
            f'<stop offset="0%" stop-color="{lighter(colour, 0.35)}"/><stop offset="100%" stop-color="{colour}"/>'
            f'</linearGradient></defs><g transform="translate(100 102)">'
            f'<path d="{path}" transform="translate(0 5)" fill="#0B2440" fill-opacity="0.25"{even}/>'
            f'<path d="{path}" fill="url(#fill)" stroke="{INK}" stroke-width="9" stroke-linejoin="round"{even}/>'
            f'{shine}</g></svg>\n')


def outline_svg(path):
    even = ' fill-rule="evenodd"' if path.count("Z") > 1 else ""
    # White so that a tint gives the outline its colour; a soft inside shows where the piece goes.
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 230 230" width="230" height="230">'
            f'<g transform="translate(115 115)">'
            f'<path d="{path}" fill="#FFFFFF" fill-opacity="0.22" stroke="#0B2440" stroke-opacity="0.35" '
            f'stroke-width="16" stroke-linejoin="round"{even}/>'
            f'<path d="{path}" fill="none" stroke="#FFFFFF" stroke-width="9" stroke-linejoin="round" '
            f'stroke-dasharray="18 10" stroke-linecap="round"/></g></svg>\n')


def solid_svg(path):
    """The colour game's goal: filled whole in white, so that its tint shows the colour itself and the
    water never shows through, with a dark ring that keeps white and black goals apart from the sea."""
    even = ' fill-rule="evenodd"' if path.count("Z") > 1 else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 230 230" width="230" height="230">'
            f'<g transform="translate(115 115)">'
            f'<path d="{path}" fill="#FFFFFF" stroke="#0B2440" stroke-width="12" stroke-linejoin="round"{even}/>'
            f'</g></svg>\n')


def rounded(x0, y0, x1, y1, r):
    return (f"M{x0 + r} {y0} H{x1 - r} A{r} {r} 0 0 1 {x1} {y0 + r} V{y1 - r} A{r} {r} 0 0 1 {x1 - r} {y1} "
            f"H{x0 + r} A{r} {r} 0 0 1 {x0} {y1 - r} V{y0 + r} A{r} {r} 0 0 1 {x0 + r} {y0} Z")


def frame_svg(w, h, border):
    outer = rounded(6, 6, w - 6, h - 6, 70)
    inner = rounded(6 + border, 6 + border, w - 6 - border, h - 6 - border, 70 - border)
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="#FFF4E0" fill-opacity="0.8"/>'
                   for x, y in [(w * i / 8, 6 + border / 2) for i in range(1, 8)] +
                   [(w * i / 8, h - 6 - border / 2) for i in range(1, 8)])
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}">'
            f'<defs><linearGradient id="coral" x1="0%" y1="0%" x2="0%" y2="100%">'
            f'<stop offset="0%" stop-color="#FFB38A"/><stop offset="100%" stop-color="#F07A6A"/></linearGradient>'
            f'</defs><path d="{outer} {inner}" fill="url(#coral)" stroke="#5A2340" stroke-width="8" '
            f'fill-rule="evenodd"/>{dots}</svg>\n')


def write_art():
    os.makedirs(SPRITES, exist_ok=True)
    for name, (_, path, colour, _) in SHAPES.items():
        with open(os.path.join(SPRITES, f"{name}.svg"), "w") as f:
            f.write(piece_svg(name, path, colour))
        # The colour game tints its piece: a white one takes any colour.
        with open(os.path.join(SPRITES, f"{name}_white.svg"), "w") as f:
            f.write(piece_svg(name, path, "#F2F2F2"))
        with open(os.path.join(SPRITES, f"{name}_outline.svg"), "w") as f:
            f.write(outline_svg(path))
        with open(os.path.join(SPRITES, f"{name}_solid.svg"), "w") as f:
            f.write(solid_svg(path))
    # The frame round the play area: a thin border, so that the row of outlines fits inside it.
    with open(os.path.join(SPRITES, "frame.svg"), "w") as f:
        f.write(frame_svg(1560, 930, 36))
    # The score shell behind the count.
    with open(os.path.join(SPRITES, "score.svg"), "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 160 160" width="160" height="160">'
                '<defs><radialGradient id="b" cx="35%" cy="30%" r="75%"><stop offset="0%" stop-color="#FFFFFF"/>'
                '<stop offset="55%" stop-color="#FFE8A3"/><stop offset="100%" stop-color="#FFB84D"/></radialGradient>'
                '</defs><circle cx="80" cy="84" r="70" fill="#0B2440" fill-opacity="0.25"/>'
                '<circle cx="80" cy="78" r="70" fill="url(#b)" stroke="#C76A1B" stroke-width="8"/></svg>\n')


# --- scenes ----------------------------------------------------------------------------------------------
# The skeleton every game scene has comes from the shared blocks; only the goals, the shapes and the
# controllers' lists are the shape games' own.

# Where the pieces go: the goal row at the top (x -4..4, outlines 2.3 across at y 2.95) and the shape at
# (0, -2.5), 2 across; the hint's hand travels between them.
PLAY_AREA = (-5.15, -3.5, 5.15, 4.1)
# The undersea backdrop is 18 x 10 world units.
BACKDROP = (18, 10)


def goal_template(s, name, solid=False):
    tag, _, _, _ = SHAPES[name]
    gid = f"goal-{name}"
    s.add(gid, f"Goal {name}", [
        {"type": "Goal", "fields": {"_goalSpriteRenderer": f"{gid}-outline", "_shape": f"{gid}-outline",
                                    "_particles": f"{gid}-sparkles"}},
        {"type": "BoxCollider2D", "fields": {"_size": [2.2, 2.2], "_isTrigger": True}},
        {"type": "Animator", "fields": {"_controller": "appear"}}], tag=tag, template=True)
    s.add(f"{gid}-outline", "Outline", [
        {"type": "SpriteRenderer", "fields": {"_sprite": f"shapes/{name}_{'solid' if solid else 'outline'}",
                                              "_sortingOrder": 1}}],
        parent=gid)
    s.add(f"{gid}-sparkles", "Sparkles", [scenegen.particles(
        burst=40, color2="#FFF3A0", lifetime=0.9, speed=3.2, size=0.2, radius=0.7, duration=0.3, gravity=1.5,
        maximum=120)], parent=gid, transform={"position": [0, 0, -0.05]})
    return gid


def shape_template(s, name, white):
    tag, _, _, voice = SHAPES[name]
    sid = f"shape-{name}"
    sprite = f"shapes/{name}_white" if white else f"shapes/{name}"
    s.add(sid, f"Shape {name}", [
        {"type": "Shape", "fields": {"AudioIdentifier": voice, "_shape": f"{sid}-inner"}},
        {"type": "CircleCollider2D", "fields": {"_radius": 0.7}}], tag=tag, template=True)
    s.add(f"{sid}-inner", "Inner", [
        {"type": "SpriteRenderer", "fields": {"_sprite": sprite, "_sortingOrder": 5}}], parent=sid)
    return sid


# The spoken introduction of each game, in every offered language (the "Voices" string tables).
INTRODUCTIONS = {
    "TheRightColor": {"en": "Drag the shape onto the outline of the same colour!",
                      "fr": "Glisse la forme sur le contour de la même couleur !",
                      "es": "¡Arrastra la forma al contorno del mismo color!",
                      "de": "Zieh die Form auf den Umriss mit der gleichen Farbe!"},
    "TheRightShape": {"en": "Drag the shape onto the outline that looks just like it!",
                      "fr": "Glisse la forme sur le contour qui lui ressemble !",
                      "es": "¡Arrastra la forma al contorno que es igual!",
                      "de": "Zieh die Form auf den Umriss, der genauso aussieht!"},
    "TheRightSize": {"en": "Drag the shape onto the outline of the same size!",
                     "fr": "Glisse la forme sur le contour de la même taille !",
                     "es": "¡Arrastra la forma al contorno del mismo tamaño!",
                     "de": "Zieh die Form auf den Umriss mit der gleichen Größe!"},
}


def write_introductions():
    def change(code, tables):
        for game, words in INTRODUCTIONS.items():
            tables["Voices"][f"{game}Intro"] = words[code]
    scenegen.update_strings(change)


def scene(game, controller, white, extra_fields=None):
    s = scenegen.game_scene(
        controller, goal=10, score_sprite="shapes/score", hint_position=StartPosition + (-1,),
        introduction=f"voices/{game}Intro",
        frame_sprite="shapes/frame",
        frame_sparkles=scenegen.particles(burst=80, color2="#FFB38A", lifetime=1.2, speed=4, size=0.25,
                                          radius=6, duration=0.6, rate=60, gravity=0.5, order=40, maximum=300),
        area=PLAY_AREA, background_scale=[scenegen.backdrop_scale(*BACKDROP, PLAY_AREA)] * 2)
    fields = s.controller_fields
    # The colour game's goals are tinted: filled whole, they show their colour as it is.
    fields["PossibleGoals"] = scenegen.template_list(s, SHAPES, lambda s_, n: goal_template(s_, n, white))
    fields["PossibleShapes"] = scenegen.template_list(s, SHAPES, lambda s_, n: shape_template(s_, n, white))
    fields.update(extra_fields or {})
    s.write(scenegen.SCENES / f"{game}.json",
            header=f"{game}: written by game/games/shapes/tools/make_shapes.py; edit the script, not this file.")


# Where each shape is created (the controllers' StartPosition).
StartPosition = (0, -2.5)


def write_scenes():
    colors = [{"Id": n, "Tag": t, "Color": c, "AudioIdentifier": v} for n, (t, c, v) in COLORS.items()]
    scene("TheRightColor", "TheRightColorController", True, {"Colors": colors})
    scene("TheRightShape", "TheRightShapeController", False)
    scene("TheRightSize", "TheRightSizeController", False)


if __name__ == "__main__":
    write_art()
    write_scenes()
    write_introductions()
