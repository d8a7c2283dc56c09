#!/usr/bin/env python3
"""Draws the connect-the-dots games' art (assets/sprites/drawpoints/) and writes their scenes
(assets/scenes/DrawShapes1.json ... DrawUVWXYZ.json, DrawAPumpkin.json). Rerun after changing either.

A figure is a list of strokes, each a list of points in world units; each stroke becomes one chain of dots,
resampled so that neighbouring dots stay a fingertip apart. A closed stroke ends on a dot of its own laid
over its first (a chain never loops back to a dot it has passed)."""
import math
import os
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[4] / "tools" / "scenegen"))
import scenegen  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[4]
SPRITES = ROOT / "assets" / "sprites" / "drawpoints"
INK = "#1F3A5F"
PPU = 100  # viewBox units per world unit

# Dots: 1.1 units across to the finger (a small child's fingertip), drawn smaller.
DOT_RADIUS = 0.55
DOT_SPACING = 1.15  # the longest gap between two dots of a chain
LINE_WIDTH = 0.24

# --- geometry --------------------------------------------------------------------------------------------


def arc(cx, cy, rx, ry, a0, a1, n):
    """n + 1 points from angle a0 to a1 (degrees, counter-clockwise, y up)."""
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def regular(n, r, start=90.0, cy=0.0):
    pts = [(r * math.cos(math.radians(start + 360 * i / n)), cy + r * math.sin(math.radians(start + 360 * i / n)))
           for i in range(n)]
    return pts + [pts[0]]


def closed(points):
    return list(points) + [points[0]]


def resample(stroke):
    """Keeps every given point and adds dots on the long segments."""
    out = [stroke[0]]
    for (x0, y0), (x1, y1) in zip(stroke, stroke[1:]):
        d = math.hypot(x1 - x0, y1 - y0)
        n = max(1, math.ceil(d / DOT_SPACING - 1e-6))
        out += [(x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n) for i in range(1, n + 1)]
    # Points closer than a fingertip would be one target: drop the inner ones (never the ends).
    kept = [out[0]]
    for i, p in enumerate(out[1:], 1):
        if math.dist(p, kept[-1]) < 0.6 and i != len(out) - 1:
            continue
        kept.append(p)
    return kept


def heart(s=2.9, n=16):
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((x * s / 16, y * s / 16 + 0.3))
    return closed(pts)


def star(r_out=3.1, r_in=1.3):
    return closed([((r_out if i % 2 == 0 else r_in) * math.cos(math.radians(90 + 36 * i)),
                    (r_out if i % 2 == 0 else r_in) * math.sin(math.radians(90 + 36 * i)) - 0.1) for i in range(10)])


def flower(r=3.0, petals=6, n=24):
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        rr = r * (0.72 + 0.28 * abs(math.cos(petals * a / 2)))
        pts.append((rr * math.cos(a + math.pi / 2), rr * math.sin(a + math.pi / 2)))
    return closed(pts)


# Shapes: (name, voice, colour, strokes, filled)
SHAPES = {
    "Triangle": (87, "#6BCB77", [closed([(0, 3), (-3.2, -2.6), (3.2, -2.6)])]),
    "Square": (85, "#4D96FF", [closed([(-2.8, 2.8), (-2.8, -2.8), (2.8, -2.8), (2.8, 2.8)])]),
    "Rectangle": (92, "#FF9F45", [closed([(-4, 2), (-4, -2), (4, -2), (4, 2)])]),
    "Diamond": (81, "#3FD0D4", [closed([(0, 3.2), (-2.4, 0), (0, -3.2), (2.4, 0)])]),
    "Pentagon": (93, "#2EC4B6", [regular(5, 3.1, cy=-0.1)]),
    "Arrow": (94, "#FF7F50", [closed([(-3.8, 1), (0.6, 1), (0.6, 2.6), (3.8, 0), (0.6, -2.6), (0.6, -1),
                                      (-3.8, -1)])]),
    "Cross": (98, "#00BBF9", [closed([(-1, 3), (-1, 1), (-3, 1), (-3, -1), (-1, -1), (-1, -3), (1, -3), (1, -1),
                                      (3, -1), (3, 1), (1, 1), (1, 3)])]),
    "Circle": (84, "#FF6B6B", [arc(0, 0, 3, 3, 90, 450, 16)]),
    "Semicircle": (95, "#9B5DE5", [arc(0, -1.5, 3.6, 3.6, 180, 0, 10) + [(1.8, -1.5), (0, -1.5), (-1.8, -1.5),
                                                                           (-3.6, -1.5)]]),
    "Crescent": (97, "#FEE440", [arc(0.6, 0, 3.2, 3.2, 70, 290, 12) + arc(1.8, 0, 2.5, 2.9, 250, 110, 7)[1:-1]
                                 + [arc(0.6, 0, 3.2, 3.2, 70, 70, 1)[0]]]),
    "Heart": (83, "#FF5DA2", [heart()]),
    "Star": (86, "#FFD93D", [star()]),
    "Flower": (82, "#C780FA", [flower()]),
    "Donut": (96, "#F15BB5", [arc(0, 0, 3.1, 3.1, 90, 450, 16), arc(0, 0, 1.3, 1.3, 90, 450, 7)]),
}

# Digits and letters: strokes in a box 3.6 wide and 6 high about the centre, in the order they are written.
T, B, L, R, M = 3.0, -3.0, -1.8, 1.8, 0.0


def bowl(cx, cy, rx, ry, a0, a1, n):
    return arc(cx, cy, rx, ry, a0, a1, n)


GLYPHS = {
    "Zero": [arc(0, 0, 1.9, 3, 90, 450, 12)],
    "One": [[(-1.2, 1.8), (0.2, 3), (0.2, -3)]],
    "Two": [bowl(0, 1.3, 1.7, 1.7, 160, -30, 6) + [(-1.8, -3), (1.9, -3)]],
    "Three": [bowl(0, 1.5, 1.6, 1.5, 150, -90, 6) + bowl(0, -1.5, 1.7, 1.5, 90, -150, 6)[1:]],
    "Four": [[(0.9, 3), (-1.9, -1.2), (2, -1.2)], [(0.9, 1.2), (0.9, -3)]],
    "Five": [[(1.7, 3), (-1.3, 3), (-1.5, 0.4)] + bowl(0, -1.3, 1.8, 1.7, 120, -150, 7)[1:]],
    "Six": [bowl(0, 1.2, 1.8, 1.8, 60, 180, 3)[:-1] + bowl(0, -1.2, 1.8, 1.8, 180, 540, 10)],
    "Seven": [[(-1.9, 3), (1.9, 3), (-0.4, -3)]],
    "Eight": [bowl(0, 1.6, 1.4, 1.4, 0, 360, 8) + bowl(0, -1.5, 1.7, 1.5, 0, -360, 9)[1:]],
    "Nine": [bowl(0, 1.3, 1.7, 1.7, -10, 350, 9) + [(1.7, -3)]],
    "A": [[(0, 3), (-2, -3)], [(0, 3), (2, -3)], [(-1.1, -0.4), (1.1, -0.4)]],
    "B": [[(-1.6, 3), (-1.6, -3)], [(-1.6, 3)] + bowl(-0.2, 1.5, 1.6, 1.5, 90, -90, 4) + [(-1.6, 0)]
          + bowl(0, -1.5, 1.8, 1.5, 90, -90, 4) + [(-1.6, -3)]],
    "C": [bowl(0.2, 0, 2.2, 3, 60, 300, 10)],
    "D": [[(-1.6, 3), (-1.6, -3)], [(-1.6, 3)] + bowl(-0.4, 0, 2.4, 3, 90, -90, 8) + [(-1.6, -3)]],
    "E": [[(1.7, 3), (-1.6, 3), (-1.6, -3), (1.7, -3)], [(-1.6, 0), (1.2, 0)]],
    "F": [[(1.7, 3), (-1.6, 3), (-1.6, -3)], [(-1.6, 0), (1.2, 0)]],
    "G": [bowl(0.2, 0, 2.2, 3, 50, 320, 10) + [(2.0, -0.2), (0.6, -0.2)]],
    "H": [[(-1.8, 3), (-1.8, -3)], [(1.8, 3), (1.8, -3)], [(-1.8, 0), (1.8, 0)]],
    "I": [[(0, 3), (0, -3)], [(-1.2, 3), (1.2, 3)], [(-1.2, -3), (1.2, -3)]],
    "J": [[(1.2, 3), (1.2, -1.4)] + bowl(-0.2, -1.4, 1.4, 1.6, -10, -180, 5)[1:]],
    "K": [[(-1.6, 3), (-1.6, -3)], [(1.7, 3), (-1.6, -0.2), (1.8, -3)]],
    "L": [[(-1.4, 3), (-1.4, -3), (1.8, -3)]],
    "M": [[(-2.2, -3), (-2.2, 3), (0, -0.6), (2.2, 3), (2.2, -3)]],
    "N": [[(-1.8, -3), (-1.8, 3), (1.8, -3), (1.8, 3)]],
    "O": [arc(0, 0, 2.2, 3, 90, 450, 14)],
    "P": [[(-1.6, 3), (-1.6, -3)], [(-1.6, 3)] + bowl(-0.2, 1.5, 1.8, 1.5, 90, -90, 5) + [(-1.6, 0)]],
    "Q": [arc(0, 0.2, 2.2, 2.8, 90, 450, 14), [(0.4, -1.4), (2.1, -3.2)]],
    "R": [[(-1.6, 3), (-1.6, -3)], [(-1.6, 3)] + bowl(-0.2, 1.5, 1.8, 1.5, 90, -90, 5) + [(-1.6, 0), (1.8, -3)]],
    "S": [bowl(0, 1.5, 1.7, 1.5, 20, 270, 6) + bowl(0, -1.5, 1.8, 1.5, 90, -160, 6)[1:]],
    "T": [[(-2, 3), (2, 3)], [(0, 3), (0, -3)]],
    "U": [[(-1.8, 3), (-1.8, -1)] + bowl(0, -1, 1.8, 2, 180, 360, 6)[1:] + [(1.8, 3)]],
    "V": [[(-2, 3), (0, -3), (2, 3)]],
    "W": [[(-2.6, 3), (-1.4, -3), (0, 1), (1.4, -3), (2.6, 3)]],
    "X": [[(-1.9, 3), (1.9, -3)], [(1.9, 3), (-1.9, -3)]],
    "Y": [[(-2, 3), (0, 0)], [(2, 3), (0, 0), (0, -3)]],
    "Z": [[(-1.9, 3), (1.9, 3), (-1.9, -3), (1.9, -3)]],
}
DIGIT_VOICES = {n: 56 + i for i, n in enumerate(["Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven",
                                                  "Eight", "Nine"])}
LETTER_VOICES = {chr(65 + i): 30 + i for i in range(26)}
PALETTE = ["#FF6B6B", "#4D96FF", "#6BCB77", "#FFB830", "#C780FA", "#2EC4B6", "#FF7F50", "#F15BB5"]

GAMES = {
    "DrawShapes1": ["Triangle", "Square", "Rectangle"],
    "DrawShapes2": ["Diamond", "Pentagon", "Arrow", "Cross"],
    "DrawShapes3": ["Circle", "Semicircle", "Crescent", "Heart"],
    "DrawShapes4": ["Star", "Flower", "Donut"],
    "Draw01234": ["Zero", "One", "Two", "Three", "Four"],
    "Draw56789": ["Five", "Six", "Seven", "Eight", "Nine"],
    "DrawABCDE": list("ABCDE"),
    "DrawFGHIJ": list("FGHIJ"),
    "DrawKLMNO": list("KLMNO"),
    "DrawPQRST": list("PQRST"),
    "DrawUVWXYZ": list("UVWXYZ"),
}

# --- art -------------------------------------------------------------------------------------------------


def lighter(hex_colour, amount):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    mix = lambda c: round(c + (255 - c) * amount)
    return f"#{mix(r):02X}{mix(g):02X}{mix(b):02X}"


def bounds(strokes, pad):
    xs = [x for s in strokes for x, _ in s]
    ys = [y for s in strokes for _, y in s]
    return min(xs) - pad, min(ys) - pad, max(xs) + pad, max(ys) + pad


def svg_path(stroke, close):
    d = "M" + " L".join(f"{x * PPU:.1f} {-y * PPU:.1f}" for x, y in stroke)
    return d + (" Z" if close else "")


def result_svg(strokes, colour, filled):
    """The finished drawing, centred on the scene's origin: a filled shape, or the thick pen line of a digit
    or letter; the thick ink outline and a soft top light like every piece."""
    pad = 0.5
    x0, y0, x1, y1 = bounds(strokes + [[(0, 0)]], pad)
    # Symmetric about the origin: the sprite's pivot is its centre.
    hx, hy = max(-x0, x1), max(-y0, y1)
    w, h = 2 * hx * PPU, 2 * hy * PPU
    grad = (f'<defs><linearGradient id="fill" x1="0%" y1="0%" x2="0%" y2="100%">'
            f'<stop offset="0%" stop-color="{lighter(colour, 0.4)}"/><stop offset="100%" stop-color="{colour}"/>'
            f'</linearGradient></defs>')
    body = ""
    if filled:
        d = " ".join(svg_path(s, True) for s in strokes)
        body = (f'<path d="{d}" transform="translate(0 8)" fill="#0B2440" fill-opacity="0.25" fill-rule="evenodd"/>'
                f'<path d="{d}" fill="url(#fill)" stroke="{INK}" stroke-width="14" stroke-linejoin="round" '
                f'fill-rule="evenodd"/>')
    else:
        for s in strokes:
            d = svg_path(s, False)
            body += (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="70" stroke-linecap="round" '
                     f'stroke-linejoin="round"/>')
        for s in strokes:
            d = svg_path(s, False)
            # Flat colour: a gradient over a straight stroke has a bounding box of no width and draws nothing.
            body += (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="48" stroke-linecap="round" '
                     f'stroke-linejoin="round"/>'
                     f'<path d="{d}" transform="translate(-6 -8)" fill="none" stroke="#FFFFFF" stroke-opacity="0.3" '
                     f'stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{-w / 2:.0f} {-h / 2:.0f} {w:.0f} {h:.0f}" '
            f'width="{w:.0f}" height="{h:.0f}">{grad}{body}</svg>\n')


DOT_SVG = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 80 80" width="80" height="80">'
           '<circle cx="40" cy="43" r="30" fill="#0B2440" fill-opacity="0.25"/>'
           f'<circle cx="40" cy="40" r="30" fill="#FFFFFF" stroke="{INK}" stroke-width="8"/>'
           '<circle cx="40" cy="40" r="12" fill="#FFFFFF" stroke="#1F3A5F" stroke-opacity="0.35" stroke-width="4"/>'
           '</svg>\n')

# A white pearl that travels along the chain to draw next.
HINT_SVG = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" width="100" height="100">'
            '<defs><radialGradient id="g" cx="40%" cy="35%" r="65%"><stop offset="0%" stop-color="#FFFFFF"/>'
            '<stop offset="100%" stop-color="#FFE38A"/></radialGradient></defs>'
            '<circle cx="50" cy="50" r="38" fill="url(#g)" stroke="#FFB830" stroke-width="8" fill-opacity="0.9"/>'
            '</svg>\n')


def write(name, text):
    SPRITES.mkdir(parents=True, exist_ok=True)
    (SPRITES / f"{name}.svg").write_text(text, encoding="utf-8")


# --- scenes ----------------------------------------------------------------------------------------------

PLAY_AREA = (-4.6, -3.9, 4.6, 3.9)
BACKDROP = (18, 10)


def drawing(s, oid, parent, strokes, colour, voice, sprite, active=True, template=False, position=(0, 0),
            order=4, result_at=(0, 0)):
    """One drawing: its dots (a chain per stroke), the finished picture, and the controller."""
    px, py = position
    chains, objects = [], []
    for si, stroke in enumerate(strokes):
        pts = resample(stroke)
        ids = [f"{oid}-s{si}-d{di}" for di in range(len(pts))]
        chains.append(ids[0])
        objects += [(ids[i], ids[i + 1] if i + 1 < len(ids) else None, pts[i]) for i in range(len(pts))]
    s.add(oid, oid, [{"type": "DrawPointsController", "fields": {
        "_steps": chains, "_result": f"{oid}-result", "_destroyInstantly": True, "_endDrawingAudio": voice}}],
          parent=parent, active=active, template=template, transform={"position": [px, py, 0]})
    s.add(f"{oid}-result", "Result", [
        {"type": "SpriteRenderer", "fields": {"_sprite": sprite, "_sortingOrder": order}},
        {"type": "Animator", "fields": {"_controller": "hidden"}}], parent=oid,
          transform={"position": [result_at[0], result_at[1], 0.1]})
    for did, nxt, (x, y) in objects:
        fields = {"NextPoint": nxt} if nxt else {}
        s.add(did, "Dot", [
            {"type": "SpriteRenderer", "fields": {"_sprite": "drawpoints/dot", "_color": colour, "_sortingOrder": 8}},
            {"type": "CircleCollider2D", "fields": {"_radius": DOT_RADIUS, "_isTrigger": True}},
            {"type": "LineRenderer", "fields": {"_width": LINE_WIDTH, "_color": "#00000000", "_sortingOrder": 7}},
            {"type": "Animator", "fields": {"_controller": "appear"}},
            {"type": "DrawPoint", "fields": fields}], parent=oid,
              transform={"position": [round(x, 3), round(y, 3), 0], "scale": [0.6, 0.6]})
    return oid


# The spoken introduction of each game, in every offered language: what to do, then what will be drawn
# (named with the voices' own words for the shapes, digits and letters).
INTRODUCTIONS = {
    "en": ("Put your finger on the blinking dot and slide from dot to dot: {}!",
           "Join the dots to draw a pumpkin, then its eyes, its nose and its mouth!"),
    "fr": ("Pose ton doigt sur le point qui clignote et glisse de point en point : {} !",
           "Relie les points pour dessiner une citrouille, puis ses yeux, son nez et sa bouche !"),
    "es": ("Pon el dedo en el punto que parpadea y deslízalo de punto en punto: ¡{}!",
           "¡Une los puntos para dibujar una calabaza, y luego sus ojos, su nariz y su boca!"),
    "de": ("Leg deinen Finger auf den blinkenden Punkt und zieh von Punkt zu Punkt: {}!",
           "Verbinde die Punkte und male einen Kürbis, dann seine Augen, seine Nase und seinen Mund!"),
}


def introduction(game):
    return f"{game}Intro"


def write_introductions():
    def change(code, tables):
        voices = tables["Voices"]
        sequence, pumpkin = INTRODUCTIONS[code]
        for game, names in GAMES.items():
            voices[introduction(game)] = sequence.format(", ".join(voices[n] for n in names))
        voices[introduction("DrawAPumpkin")] = pumpkin
    scenegen.update_strings(change)


def base_scene(controller, game):
    return scenegen.game_scene(
        controller, player="DrawPointsPlayer", hint_kind="PathHelp", hint_position=(0, 0, -1),
        introduction=f"voices/{introduction(game)}",
        area=PLAY_AREA, background_scale=[scenegen.backdrop_scale(*BACKDROP, PLAY_AREA)] * 2)


def fix_hint(s):
    # The path hint is a pearl, in front of the dots.
    hint = s.find("hint")
    hint["components"][0]["fields"] = {"_sprite": "drawpoints/hint", "_sortingOrder": 60}
    hint["transform"]["scale"] = [0.8, 0.8]


def figure(name):
    if name in SHAPES:
        voice, colour, strokes = SHAPES[name]
        return strokes, colour, voice, True
    i = list(GLYPHS).index(name)
    voice = DIGIT_VOICES.get(name, LETTER_VOICES.get(name))
    return GLYPHS[name], PALETTE[i % len(PALETTE)], voice, False


def sequence_scene(game, names):
    s = base_scene("DrawPointsMainController", game)
    fix_hint(s)
    steps = []
    for name in names:
        strokes, colour, voice, _ = figure(name)
        steps.append(drawing(s, f"step-{name}", None, strokes, colour, voice, f"drawpoints/{name.lower()}",
                             active=False))
    s.controller_fields["_steps"] = steps
    s.write(scenegen.SCENES / f"{game}.json",
            header=f"{game}: written by game/games/drawpoints/tools/make_drawpoints.py; edit the script, not this file.")


# --- the pumpkin -----------------------------------------------------------------------------------------

PUMPKIN_BODY = closed(arc(0, -0.5, 3.6, 2.9, 90, 450, 16)[:-1])
PUMPKIN_STEM = [(-0.4, 2.3), (-0.5, 3.5), (0.6, 3.7), (0.5, 2.3)]
STEM_AT = (0.05, 3.0)  # the stem picture's centre, on its dots
EYES = {  # about the left eye's centre; the second eye is the mirror image at +x
    "triangle": closed([(0, 0.6), (-0.7, -0.5), (0.7, -0.5)]),
    "round": closed(arc(0, 0, 0.7, 0.7, 90, 450, 6)[:-1]),
    "moon": arc(0, 0.2, 0.8, 0.7, 180, 360, 4) + [(0, -0.1)] + [(-0.8, 0.2)],
}
NOSES = {
    "triangle": closed([(0, 0.4), (-0.6, -0.4), (0.6, -0.4)]),
    "diamond": closed([(0, 0.5), (-0.5, 0), (0, -0.5), (0.5, 0)]),
    "round": closed(arc(0, 0, 0.5, 0.5, 90, 450, 5)[:-1]),
}
MOUTHS = {
    "smile": arc(0, 0.6, 2.2, 1.3, 190, 350, 5) + [(0, 0.1)] + [arc(0, 0.6, 2.2, 1.3, 190, 190, 1)[0]],
    "zigzag": closed([(-2.2, 0.2), (-1.1, -0.3), (0, 0.2), (1.1, -0.3), (2.2, 0.2), (1.1, -0.9), (-1.1, -0.9)]),
    "grin": closed([(-2, 0.3), (2, 0.3), (1.2, -0.8), (-1.2, -0.8)]),
}
EYE_LEFT, EYE_RIGHT, NOSE_AT, MOUTH_AT = (-1.4, 0.4), (1.4, 0.4), (0, -0.7), (0, -1.7)


def mirror(stroke):
    return [(-x, y) for x, y in stroke]


def pumpkin_art():
    # The body as a pumpkin: ribs, an orange gradient and the ink outline; drawn over its own dots.
    w, h = 800, 700
    ribs = "".join(f'<ellipse cx="0" cy="50" rx="{rx}" ry="290" fill="none" stroke="#C85A12" stroke-width="10" '
                   f'stroke-opacity="0.6"/>' for rx in (90, 200))
    write("pumpkin_body", (
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="-{w // 2} -{h // 2} {w} {h}" width="{w}" height="{h}">'
        '<defs><radialGradient id="o" cx="40%" cy="35%" r="70%"><stop offset="0%" stop-color="#FFC46B"/>'
        '<stop offset="100%" stop-color="#F57C1F"/></radialGradient></defs>'
        '<ellipse cx="0" cy="62" rx="360" ry="290" fill="#0B2440" fill-opacity="0.25"/>'
        f'<ellipse cx="0" cy="50" rx="360" ry="290" fill="url(#o)" stroke="{INK}" stroke-width="14"/>{ribs}'
        '<ellipse cx="-150" cy="-120" rx="70" ry="30" fill="#FFFFFF" fill-opacity="0.35" transform="rotate(-25 -150 -120)"/>'
        '</svg>\n'))
    write("pumpkin_stem", (
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="-80 -80 160 160" width="160" height="160">'
        f'<path d="M-40 60 L-50 -60 Q5 -80 60 -70 L50 60 Z" fill="#6BAF3A" stroke="{INK}" stroke-width="12" '
        'stroke-linejoin="round"/></svg>\n'))

    def face(name, stroke):
        x0, y0, x1, y1 = bounds([stroke], 0.3)
        hx, hy = max(-x0, x1) * PPU, max(-y0, y1) * PPU
        d = svg_path(stroke, True)
        write(name, (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{-hx:.0f} {-hy:.0f} {2 * hx:.0f} '
                     f'{2 * hy:.0f}" width="{2 * hx:.0f}" height="{2 * hy:.0f}">'
                     f'<path d="{d}" fill="#3A1A0A" stroke="{INK}" stroke-width="10" stroke-linejoin="round"/>'
                     f'<path d="{d}" transform="scale(0.6)" fill="#FFD23F" fill-opacity="0.85"/></svg>\n'))
    for n, st in EYES.items():
        face(f"eye_{n}", st)
        face(f"eye_{n}_right", mirror(st))
    for n, st in NOSES.items():
        face(f"nose_{n}", st)
    for n, st in MOUTHS.items():
        face(f"mouth_{n}", st)


def pumpkin_scene():
    s = base_scene("DrawSomethingController", "DrawAPumpkin")
    fix_hint(s)
    f = s.controller_fields
    colour = "#FF8C1A"
    # Where every finished part gathers: the pumpkin, which laughs when it is whole.
    s.add("pumpkin", "Pumpkin", [
        {"type": "Animator", "fields": {"_controller": "object"}},
        {"type": "CircleCollider2D", "fields": {"_radius": 3}},
        {"type": "GameCharacter", "fields": {"_audioToPlay": 110}}])
    # The main animation: each "Next" notifies the game with its length, after which the next part comes.
    s.add("main-animation", "MainAnimation", [
        {"type": "Animator", "fields": {"_controller": "object", "_stateHooks": [
            {"_state": "Next", "_hook": "NotifyGameControllerAfterAnimation"}]}},
        {"type": "NotifyGameControllerAfterAnimation"}])

    # Behind the body, the stem; over it, the face.
    orders = {"stem": 3, "body": 4}

    def part(pid, variants, voice, at, same=-1, result_at=(0, 0)):
        templates = []
        for n, (strokes, sprite) in variants.items():
            tid = f"{pid}-{n}"
            templates.append(drawing(s, tid, None, strokes, colour, voice, f"drawpoints/{sprite}", template=True,
                                     position=at, order=orders.get(pid, 5), result_at=result_at))
        return {"Id": pid, "templates": templates, "ChosenIndex": -1, "SameIndexAs": same}

    parts = [
        part("body", {"body": ([PUMPKIN_BODY], "pumpkin_body")}, 0, (0, 0)),
        part("stem", {"stem": ([PUMPKIN_STEM], "pumpkin_stem")}, 0, (0, 0), result_at=STEM_AT),
        part("eye1", {n: ([st], f"eye_{n}") for n, st in EYES.items()}, 106, EYE_LEFT),
        part("eye2", {n: ([mirror(st)], f"eye_{n}_right") for n, st in EYES.items()}, 107, EYE_RIGHT, same=2),
        part("nose", {n: ([st], f"nose_{n}") for n, st in NOSES.items()}, 108, NOSE_AT),
        part("mouth", {n: ([st], f"mouth_{n}") for n, st in MOUTHS.items()}, 109, MOUTH_AT),
    ]
    # The body and stem results are drawn at the origin of their templates; their dots follow the outline.
    f.update({"_mainAnimator": "main-animation", "_waitBeforeEndingAnimation": 3, "_resultParent": "pumpkin",
              "_parts": parts, "_takePictureButton": "take-picture"})

    # The photo: the print, and the photo camera framing the whole pumpkin.
    s.add("print", "PhotoPrint", [{"type": "PictureSprite", "fields": {
        "_size": [6.4, 6.4], "_border": 0.22, "_sortingOrder": 100}}], transform={"position": [0, 0, -2], "rotation": 4})
    s.add("photo-camera", "PhotoCamera", [
        {"type": "Camera", "fields": {"_orthographicSize": 4.6, "_backgroundColor": scenegen.DEEP}},
        {"type": "TakePictureManager", "fields": {
            "_toDisable": ["hint", "take-picture", "settings-button", "progress"], "_picture": "print"}}],
          transform={"position": [0, 0.2, -10]})
    scenegen.round_button(s, "take-picture", "TakePictureButton", "canvas", "buttons/camera", -60, 0,
                          [scenegen.call("photo-camera", "TakePictureManager", "TakePicture")], (1, 0.5),
                          size=170, extra=[{"type": "TakePictureButton", "fields": {
                              "_alwaysEnabled": False, "_button": "take-picture"}}])
    s.write(scenegen.SCENES / "DrawAPumpkin.json",
            header="DrawAPumpkin: written by game/games/drawpoints/tools/make_drawpoints.py; edit the script, "
                   "not this file.")


TILES = ROOT / "assets" / "sprites" / "tiles" / "games"
TILE_FIRST = {game: names[0] for game, names in GAMES.items()}


def tile_svg(inner, size, dots):
    """A menu tile in the family's look (the lilac card with the ink outline and its shine) holding the
    game's own picture: `inner` is an SVG body drawn about the origin, `size` its half-extent in its units,
    `dots` a few dots (in the same units) of the way to draw it."""
    scale = 100 / size
    dot = "".join(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{11 / scale:.0f}" fill="#FFFFFF" stroke="{INK}" '
                  f'stroke-width="{6 / scale:.0f}"/>' for x, y in dots)
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 300 300" width="300" height="300"><defs>'
            '<linearGradient id="bg" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#CCD7FF"/>'
            '<stop offset="1" stop-color="#8FA8FF"/></linearGradient>' + inner[0] + '</defs>'
            '<rect x="10" y="14" width="280" height="280" rx="56" fill="#556499" stroke="none"/>'
            '<rect x="10" y="8" width="280" height="280" rx="56" fill="url(#bg)" stroke="#5A2340" stroke-width="8" '
            'stroke-linejoin="round"/><ellipse cx="150" cy="46" rx="100" ry="20" fill="#FFFFFF" opacity="0.3"/>'
            f'<g transform="translate(150 154) scale({scale:.4f})">{inner[1]}{dot}</g></svg>\n')


def write_tiles():
    TILES.mkdir(parents=True, exist_ok=True)
    for game, first in TILE_FIRST.items():
        strokes, colour, _, filled = figure(first)
        svg = result_svg(strokes, colour, filled)
        defs = svg[svg.index("<defs>") + 6:svg.index("</defs>")]
        body = svg[svg.index("</defs>") + 7:svg.rindex("</svg>")]
        x0, y0, x1, y1 = bounds(strokes, 0.6)
        size = max(-x0, x1, -y0, y1) * PPU
        # The drawing half done: its picture with the first dots of its first chain still to join.
        dots = [(x * PPU, -y * PPU) for x, y in resample(strokes[0])[:3]]
        (TILES / f"{game}.svg").write_text(tile_svg((defs, body), size, dots), encoding="utf-8")
    body = (SPRITES / "pumpkin_body.svg").read_text()
    eye = (SPRITES / "eye_triangle.svg").read_text()
    inner = lambda s: s[s.index(">", s.index("<svg")) + 1:s.rindex("</svg>")]
    defs = inner(body)[inner(body).index("<defs>") + 6:inner(body).index("</defs>")]
    pumpkin = inner(body).replace(inner(body)[inner(body).index("<defs>"):inner(body).index("</defs>") + 7], "")
    face = "".join(f'<g transform="translate({x * PPU:.0f} {-y * PPU:.0f})">{inner(eye)}</g>'
                   for x, y in (EYE_LEFT, EYE_RIGHT))
    mouth = inner((SPRITES / "mouth_smile.svg").read_text())
    face += f'<g transform="translate({MOUTH_AT[0] * PPU:.0f} {-MOUTH_AT[1] * PPU:.0f})">{mouth}</g>'
    stem = inner((SPRITES / "pumpkin_stem.svg").read_text())
    stem = f'<g transform="translate({STEM_AT[0] * PPU:.0f} {-STEM_AT[1] * PPU:.0f})">{stem}</g>'
    (TILES / "DrawAPumpkin.svg").write_text(tile_svg((defs, stem + pumpkin + face), 420, []), encoding="utf-8")


def write_art():
    write("dot", DOT_SVG)
    write("hint", HINT_SVG)
    for name in list(SHAPES) + list(GLYPHS):
        strokes, colour, _, filled = figure(name)
        write(name.lower(), result_svg(strokes, colour, filled))
    pumpkin_art()


if __name__ == "__main__":
    write_introductions()
    write_art()
    write_tiles()
    for game, names in GAMES.items():
        sequence_scene(game, names)
    pumpkin_scene()
