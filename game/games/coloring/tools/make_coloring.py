#!/usr/bin/env python3
"""Draws the colouring games' art (assets/sprites/coloring/), writes their fifteen scenes (the eight pages
"Coloring<...>" and the seven models "Color<...>") and their spoken introductions (the "Voices" table of
every language), and their menu tiles. Rerun after changing any of them.

Every picture is a list of areas; an area is one simple outline (a polygon of world units, sampled from
curves). Each area becomes a white sprite cut to its outline (the paint layer's mask, or the tinted model),
a collider of the same outline, and a stroke of the page's line art, drawn over every paint layer so that
no paint ever crosses a line. 100 viewBox units per world unit."""
import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[4] / "tools" / "scenegen"))
import scenegen  # noqa: E402
from scenegen import ASSETS, SCENES, call, image, rect, update_strings  # noqa: E402

SPRITES = ASSETS / "sprites" / "coloring"
INK = "#5A2340"
LINE = 9  # line art width, viewBox units
# The twelve colours with a voice, by their AudioIdentifier numbers' names.
COLORS = [("Red", "#F2453D"), ("Orange", "#FF9A2E"), ("Yellow", "#FFE03D"), ("Green", "#4CC26A"),
          ("Blue", "#3D8BF2"), ("Purple", "#9B5DE5"), ("Pink", "#FF7EB9"), ("Rose", "#FFC2D6"),
          ("Brown", "#9C6B3F"), ("Gray", "#9AA3AD"), ("White", "#FFFFFF"), ("Black", "#2B2B33")]
HEX = dict(COLORS)
VOICES = {"One": 57, "Two": 58, "Three": 59, "A": 30, "B": 31, "C": 32, "I": 38, "J": 39, "K": 40,
          "R": 47, "S": 48, "T": 49}


# --- outlines ---------------------------------------------------------------------------------------

def ellipse(cx, cy, rx, ry, n=40, start=0.0, end=360.0, rot=0.0):
    pts = []
    for i in range(n):
        a = math.radians(start + (end - start) * i / (n if end - start >= 360 else n - 1))
        x, y = rx * math.cos(a), ry * math.sin(a)
        r = math.radians(rot)
        pts.append((cx + x * math.cos(r) - y * math.sin(r), cy + x * math.sin(r) + y * math.cos(r)))
    return pts


def circle(cx, cy, r, n=36):
    return ellipse(cx, cy, r, r, n)


def moved(pts, dx, dy, s=1.0, flip=False):
    return [((-x if flip else x) * s + dx, y * s + dy) for x, y in pts]


def wave_band(x0, x1, y0, top, amp, waves, n=48):
    """A band from y0 up to a wavy top edge."""
    pts = [(x0, y0), (x1, y0)]
    for i in range(n + 1):
        x = x1 - (x1 - x0) * i / n
        pts.append((x, top + amp * math.sin(waves * 2 * math.pi * i / n)))
    return pts


def fish(cx, cy, s=1.0, flip=False):
    """A fish facing right (left when flipped): body and tail in one outline."""
    body = [(0.9 * math.cos(math.radians(a)), 0.55 * math.sin(math.radians(a))) for a in range(-150, 151, 10)]
    tail = [(-0.78 - 0.55, 0.5), (-0.78 - 0.4, 0.0), (-0.78 - 0.55, -0.5)]
    return moved(body + tail, cx, cy, s, flip)


def seahorse(cx, cy, s=1.0):
    """A seahorse facing right: snout, head, belly and a curled tail, one outline."""
    pts = [(0.55, 1.25), (0.95, 1.2), (0.95, 0.95), (0.5, 0.9), (0.45, 0.5), (0.6, 0.0), (0.55, -0.5),
           (0.3, -0.9), (0.35, -1.2), (0.05, -1.45), (-0.3, -1.25), (-0.1, -1.05), (-0.05, -0.75),
           (-0.3, -0.4), (-0.35, 0.2), (-0.25, 0.8), (-0.1, 1.25), (0.2, 1.45)]
    return moved(pts, cx, cy, s)


def block(cells, cx, cy, size):
    """A blocky glyph outline from a polygon on a unit grid (x right, y up, 0..3 x 0..5)."""
    return [(cx + (x - 1.5) * size, cy + (y - 2.5) * size) for x, y in cells]


GLYPHS = {
    "1": [(1, 0), (2.2, 0), (2.2, 5), (1.2, 5), (0.2, 4), (0.8, 3.4), (1, 3.6)],
    "2": [(0, 0), (3, 0), (3, 1), (1.4, 1), (3, 2.8), (3, 4.2), (2.2, 5), (0.8, 5), (0, 4.2), (0, 3.4),
          (1, 3.4), (1.2, 4), (1.8, 4), (2, 3.6), (0, 1)],
    "3": [(0, 0.8), (0.8, 0), (2.2, 0), (3, 0.8), (3, 2), (2.5, 2.5), (3, 3), (3, 4.2), (2.2, 5), (0.8, 5),
          (0, 4.2), (1, 4), (2, 4), (2, 3), (1.2, 3), (1.2, 2), (2, 2), (2, 1), (1, 1)],
    "A": [(0, 0), (1.1, 5), (1.9, 5), (3, 0), (2.1, 0), (1.85, 1.2), (1.15, 1.2), (0.9, 0)],
    "B": [(0, 0), (2.2, 0), (3, 0.8), (3, 2), (2.5, 2.5), (3, 3), (3, 4.2), (2.2, 5), (0, 5)],
    "C": [(3, 0.2), (1, 0), (0, 1), (0, 4), (1, 5), (3, 4.8), (3, 3.8), (1.2, 4), (1, 3.6), (1, 1.4),
          (1.2, 1), (3, 1.2)],
    "I": [(0.4, 0), (2.6, 0), (2.6, 1), (2, 1), (2, 4), (2.6, 4), (2.6, 5), (0.4, 5), (0.4, 4), (1, 4),
          (1, 1), (0.4, 1)],
    "J": [(0, 1), (0.8, 0), (2.2, 0), (3, 1), (3, 5), (2, 5), (2, 1.3), (1.6, 1), (1.2, 1), (1, 1.4)],
    "K": [(0, 0), (1, 0), (1, 2), (2, 0), (3.1, 0), (1.7, 2.6), (3, 5), (1.9, 5), (1, 3.2), (1, 5), (0, 5)],
    "R": [(0, 0), (1, 0), (1, 2), (1.5, 2), (2.3, 0), (3.3, 0), (2.4, 2.2), (3, 3), (3, 4.2), (2.2, 5), (0, 5)],
    "S": [(0, 0.8), (0.8, 0), (2.2, 0), (3, 0.8), (3, 2.2), (2.2, 3), (1.1, 3.2), (1.1, 4), (3, 4), (3, 5),
          (0.8, 5), (0, 4.2), (0, 2.8), (0.8, 2), (2, 1.8), (2, 1), (0, 1)],
    "T": [(1, 0), (2, 0), (2, 4), (3, 4), (3, 5), (0, 5), (0, 4), (1, 4)],
}


def star_ray(cx, cy, angle, r0, r1, half):
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    px, py = -uy, ux
    return [(cx + ux * r0 + px * half, cy + uy * r0 + py * half), (cx + ux * r1, cy + uy * r1),
            (cx + ux * r0 - px * half, cy + uy * r0 - py * half)]


def spikes(cx, cy, r, n, length, half):
    return [star_ray(cx, cy, 360 * i / n + 180 / n, r + 0.08, r + length, half) for i in range(n)]


# --- the pictures: (area name, outline), in priority order (later areas lie on top) ------------------

def sun_page():
    areas = [("Sea", wave_band(-4.2, 4.2, -3.7, -2.3, 0.2, 3))]
    for i in range(8):
        areas.append((f"Ray{i + 1}", star_ray(0, 0.8, i * 45 + 22.5, 1.75, 2.85, 0.42)))
    areas.append(("Face", circle(0, 0.8, 1.55, 48)))
    areas += [("CheekLeft", circle(-0.8, 0.45, 0.33)), ("CheekRight", circle(0.8, 0.45, 0.33))]
    return areas


def glimmo_page():
    return [("Tail", [(-2.2, 0.2), (-3.6, 1.6), (-3.3, -0.4), (-3.6, -2.2), (-2.2, -0.6)]),
            ("FinTop", [(-1.0, 1.3), (0.2, 2.6), (1.0, 1.4)]),
            ("FinBottom", [(-0.6, -1.5), (-0.2, -2.6), (0.8, -1.5)]),
            ("Body", ellipse(0, -0.1, 2.5, 1.7, 48)),
            ("Lure", circle(2.6, 2.9, 0.55))]


def sea_page():
    return [("Water", wave_band(-4.2, 4.2, -1.6, 3.4, 0.15, 4)),
            ("Sand", wave_band(-4.2, 4.2, -3.7, -1.6, 0.18, 2)),
            ("RockBig", ellipse(-2.2, -1.6, 1.3, 0.8, 32, 0, 180)),
            ("RockSmall", ellipse(2.6, -1.7, 0.9, 0.75, 28, 0, 180)),
            ("Seaweed1", [(-0.1, -1.5), (0.5, -1.5), (0.8, 0.0), (0.4, 1.4), (0.7, 2.4), (0.1, 2.5), (-0.2, 1.3),
                          (0.2, 0.0)]),
            ("Seaweed2", [(1.2, -1.5), (1.8, -1.5), (1.6, -0.2), (2.1, 1.0), (1.6, 1.3), (1.0, 0.0)])]


def boat_page():
    return [("Waves", wave_band(-4.2, 4.2, -3.7, -2.2, 0.22, 3)),
            ("Hull", [(-3.0, -1.0), (3.0, -1.0), (2.0, -2.4), (-2.0, -2.4)]),
            ("Mast", [(-0.3, -1.0), (0.3, -1.0), (0.3, 3.0), (-0.3, 3.0)]),
            ("SailBig", [(-0.45, -0.7), (-0.45, 2.8), (-2.8, -0.7)]),
            ("SailSmall", [(0.45, -0.7), (0.45, 2.3), (2.6, -0.7)]),
            ("Flag", [(0.3, 2.9), (1.6, 3.35), (0.3, 3.8)])]


def turtle(cx, cy, s, name):
    parts = [(f"{name}FlipperFront", moved(ellipse(0.9, -0.65, 0.5, 0.3, 24, rot=-30), cx, cy, s)),
             (f"{name}FlipperBack", moved(ellipse(-0.95, -0.65, 0.45, 0.28, 24, rot=30), cx, cy, s)),
             (f"{name}Head", moved(circle(1.55, 0.05, 0.42, 28), cx, cy, s)),
             (f"{name}Shell", moved(ellipse(0, 0, 1.3, 0.95, 40, 0, 180) + [(-1.3, -0.2), (1.3, -0.2)],
                                    cx, cy, s)),
             (f"{name}Plate", moved(ellipse(0, 0.3, 0.55, 0.38, 28), cx, cy, s))]
    return parts


def turtles_page():
    return turtle(-1.8, 1.2, 1.1, "Big") + turtle(1.9, -1.6, 1.0, "Small")


def narwhal(cx, cy, s, name, flip):
    body = ellipse(0, 0, 1.6, 0.8, 40)
    tail = [(-1.5, 0.25), (-2.3, 0.8), (-2.1, 0.0), (-2.3, -0.8), (-1.5, -0.25)]
    return [(f"{name}Tusk", moved([(1.4, 0.15), (2.9, 0.8), (1.4, 0.8)], cx, cy, s, flip)),
            (f"{name}Tail", moved(tail, cx, cy, s, flip)),
            (f"{name}Body", moved(body, cx, cy, s, flip)),
            (f"{name}Belly", moved(ellipse(0.15, -0.3, 1.0, 0.32, 32), cx, cy, s, flip))]


def narwhals_page():
    return narwhal(-1.0, 1.6, 1.0, "Left", False) + narwhal(1.0, -1.6, 1.0, "Right", True)


def puffaldo_page():
    areas = [(f"Spike{i + 1}", ray) for i, ray in enumerate(spikes(0, 0.2, 2.0, 8, 0.9, 0.36))]
    # The tail fin points left, between two spikes.
    areas += [("FinLeft", [(-2.0, 0.2), (-3.1, 0.8), (-3.1, -0.4)]),
              ("Body", circle(0, 0.2, 2.0, 48)),
              ("FinSide", ellipse(0.4, -0.6, 0.6, 0.36, 28, rot=-20))]
    return areas


def mermaid_page():
    return [("Tail", [(-0.9, -0.6), (0.9, -0.6), (0.7, -2.4), (1.7, -3.4), (0.0, -3.0), (-1.7, -3.4),
                      (-0.7, -2.4)]),
            ("Top", [(-0.9, -0.6), (0.9, -0.6), (1.05, 0.35), (0.5, 0.55), (-0.5, 0.55), (-1.05, 0.35)]),
            # Long hair falling to the shoulders on both sides of the face.
            # Its inner edge follows the face's chin, so that no line of it crosses the face.
            ("Hair", ellipse(0, 2.2, 1.45, 1.35, 40, -20, 200) + [(-1.45, 0.6), (-0.75, 0.75)] +
             ellipse(0, 1.95, 0.9, 0.95, 24, 200, 340) + [(0.75, 0.75), (1.45, 0.6)]),
            ("Face", ellipse(0, 1.95, 0.9, 0.95, 40))]


def fishes_model():
    spots = [(-1.0, 1.5, False), (1.1, 1.6, True), (-1.2, -0.1, True), (1.0, -0.2, False), (0.0, -1.7, False)]
    return [(f"Fish{i + 1}", fish(x, y, 0.75, f)) for i, (x, y, f) in enumerate(spots)]


def seahorses_model():
    return [(f"Seahorse{i + 1}", seahorse(x, y, 0.8)) for i, (x, y) in
            enumerate([(-1.3, 1.1), (1.1, 1.1), (-1.3, -1.3), (1.1, -1.3)])]


def glimmo_model():
    pts = glimmo_page()
    return [(n, moved(p, 0, 0, 0.62)) for n, p in pts] + [("Eye", circle(0.7, 0.2, 0.42))]


def glyph_model(chars):
    return [(c, block(GLYPHS[c], (i - 1) * 1.25, 0, 0.42)) for i, c in enumerate(chars)]


# Colour-the-same-way games: the model's areas, each area's possible colours and its voice.
TWO = ["Red", "Blue"]
MODELS = {
    "ColorFishes": (fishes_model, lambda i: [["Red", "Blue"], ["Yellow", "Green"], ["Orange", "Purple"],
                                             ["Pink", "Blue"], ["Green", "Red", "Yellow"]][i], None),
    "ColorSeahorses": (seahorses_model, lambda i: [["Orange", "Pink"], ["Green", "Blue", "Yellow"],
                                                   ["Purple", "Red"], ["Yellow", "Orange", "Green", "Blue"]][i],
                       None),
    "ColorGlimmo": (glimmo_model, lambda i: [["Purple", "Blue"], ["Green", "Orange"], ["Orange", "Red"],
                                             ["Yellow", "Orange", "Green"], ["Yellow", "Pink"],
                                             ["Blue", "Brown"]][i], None),
    "Color123": (lambda: glyph_model("123"), lambda i: [["Red", "Blue"], ["Yellow", "Green"],
                                                        ["Purple", "Orange"]][i], ["One", "Two", "Three"]),
    "ColorABC": (lambda: glyph_model("ABC"), lambda i: [["Blue", "Green"], ["Red", "Pink"],
                                                        ["Yellow", "Orange"]][i], ["A", "B", "C"]),
    "ColorIJK": (lambda: glyph_model("IJK"), lambda i: [["Green", "Purple"], ["Orange", "Blue"],
                                                        ["Red", "Yellow"]][i], ["I", "J", "K"]),
    "ColorRST": (lambda: glyph_model("RST"), lambda i: [["Pink", "Blue"], ["Green", "Red"],
                                                        ["Yellow", "Purple", "Orange"]][i], ["R", "S", "T"]),
}
# Pages: the picture, and whether its palette is drawn swatches (ColorToChoose) or toggles (ColoringColor).
PAGES = {"ColoringGlimmo": (glimmo_page, "swatches"), "ColoringSun": (sun_page, "swatches"),
         "ColoringSea": (sea_page, "swatches"), "ColoringBoat": (boat_page, "swatches"),
         "ColoringTurtles": (turtles_page, "toggles"), "ColoringNarwhals": (narwhals_page, "toggles"),
         "ColoringPuffaldo": (puffaldo_page, "toggles"), "ColoringMermaid": (mermaid_page, "toggles")}

INTROS = {
    "pages": {"en": "Pick a colour, then paint the picture with your finger!",
              "fr": "Choisis une couleur, puis peins le dessin avec ton doigt !",
              "es": "¡Elige un color y pinta el dibujo con tu dedo!",
              "de": "Such dir eine Farbe aus und male das Bild mit dem Finger an!"},
    "models": {"en": "Colour the picture just like the one in the bubble!",
               "fr": "Colorie le dessin comme celui de la bulle !",
               "es": "¡Colorea el dibujo igual que el de la burbuja!",
               "de": "Male das Bild genauso an wie das in der Blase!"},
}


# --- art --------------------------------------------------------------------------------------------

def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w:.0f} {h:.0f}" width="{w:.0f}" '
            f'height="{h:.0f}"><defs>{defs}</defs>{body}</svg>\n')


def bbox(pts):
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


def path(pts, ox, oy):
    """An SVG path of world points, relative to the top left corner (ox, oy) in world units."""
    return "M" + " L".join(f"{(x - ox) * 100:.1f} {(oy - y) * 100:.1f}" for x, y in pts) + " Z"


def area_sprite(pts):
    """The area's own picture: its outline filled white, cut to its box (a line's half width around)."""
    x0, y0, x1, y1 = bbox(pts)
    pad = 0.06
    w, h = (x1 - x0 + 2 * pad) * 100, (y1 - y0 + 2 * pad) * 100
    return svg(w, h, f'<path d="{path(pts, x0 - pad, y1 + pad)}" fill="#FFFFFF"/>'), ((x0 + x1) / 2, (y0 + y1) / 2)


def lines_sprite(areas, extent):
    x0, y0, x1, y1 = extent
    body = "".join(f'<path d="{path(p, x0, y1)}" fill="none" stroke="{INK}" stroke-width="{LINE}" '
                   f'stroke-linejoin="round"/>' for _, p in areas)
    return svg((x1 - x0) * 100, (y1 - y0) * 100, body)


def page_card(w, h):
    return svg(w * 100, h * 100, f'<rect x="6" y="12" width="{w * 100 - 12}" height="{h * 100 - 14}" rx="40" '
                                 f'fill="#0B2440" fill-opacity="0.2"/><rect x="6" y="6" width="{w * 100 - 12}" '
                                 f'height="{h * 100 - 14}" rx="40" fill="#FFFDF6" stroke="{INK}" stroke-width="8"/>')


def swatch_svg():
    return svg(100, 100, f'<circle cx="50" cy="53" r="42" fill="#0B2440" fill-opacity="0.25"/>'
                         f'<circle cx="50" cy="50" r="42" fill="#FFFFFF" stroke="{INK}" stroke-width="7"/>'
                         f'<ellipse cx="38" cy="34" rx="14" ry="8" fill="#FFFFFF" fill-opacity="0.6"/>')


def selection_svg():
    return svg(140, 140, '<circle cx="70" cy="70" r="60" fill="none" stroke="#FFFFFF" stroke-width="12"/>'
                         f'<circle cx="70" cy="70" r="66" fill="none" stroke="{INK}" stroke-width="5"/>')


def bubble_svg():
    big = "M250 20 A230 200 0 1 1 249.9 20 Z"
    small = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#w)" stroke="{INK}" stroke-width="6"/>'
                    for x, y, r in ((470, 420, 22), (500, 460, 13)))
    return svg(520, 480, f'{small}<path d="{big}" fill="url(#w)" fill-opacity="0.92" stroke="{INK}" stroke-width="9"/>'
                         '<ellipse cx="150" cy="80" rx="60" ry="20" transform="rotate(-25 150 80)" fill="#FFFFFF" '
                         'fill-opacity="0.8"/>',
               '<linearGradient id="w" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#FFFFFF"/>'
               '<stop offset="100%" stop-color="#D6F1FF"/></linearGradient>')


def friend_svg():
    """The cheering friend: a little round fish."""
    return svg(200, 160, f'<path d="M40 80 L4 40 L14 80 L4 120 Z" fill="#FF9A2E" stroke="{INK}" stroke-width="7" '
                         f'stroke-linejoin="round"/><ellipse cx="110" cy="80" rx="80" ry="66" fill="#FFE03D" '
                         f'stroke="{INK}" stroke-width="8"/><circle cx="140" cy="62" r="16" fill="#FFFFFF" '
                         f'stroke="{INK}" stroke-width="5"/><circle cx="144" cy="60" r="7" fill="#2B1030"/>'
                         f'<path d="M128 104 Q146 118 164 100" fill="none" stroke="{INK}" stroke-width="6" '
                         f'stroke-linecap="round"/><circle cx="110" cy="96" r="9" fill="#FF9EA8"/>')


def write_art(name, text):
    SPRITES.mkdir(parents=True, exist_ok=True)
    (SPRITES / f"{name}.svg").write_text(text)


def picture(s, game, areas, origin, scale, parent=None, kind="page", order=2):
    """Adds the areas of one picture at `origin` (world units) and its line art; returns their ids."""
    ids = []
    for i, (name, pts) in enumerate(areas):
        text, centre = area_sprite(pts)
        sprite = f"{game}_{name}"
        write_art(sprite, text)
        oid = f"{kind}-{name}"
        local = [[round(x - centre[0], 3), round(y - centre[1], 3)] for x, y in pts]
        comps = [{"type": "SpriteRenderer", "fields": {"_sprite": f"coloring/{sprite}", "_sortingOrder": order + i}}]
        if kind == "page":
            comps += [{"type": "PaintLayer", "fields": {"_resolution": 48, "_brushSize": 0.6}},
                      {"type": "PolygonCollider2D", "fields": {"_points": local, "_isTrigger": True}}]
        elif kind == "blank":
            comps += [{"type": "PolygonCollider2D", "fields": {"_points": local, "_isTrigger": True}}]
        # Later areas nearer the viewer, so a finger finds the one drawn on top.
        z = round(-0.01 * i, 3)
        # A model area and its blank copy share one of the numbered pairing tags.
        s.add(oid, name, comps, parent=parent, tag=f"Tag{i + 1}" if kind != "page" else None,
              transform={"position": [round(origin[0] + centre[0] * scale, 3),
                                      round(origin[1] + centre[1] * scale, 3), z],
                         "scale": [scale, scale]})
        ids.append(oid)
    allpts = [p for _, pts in areas for p in pts]
    x0, y0, x1, y1 = bbox(allpts)
    extent = (x0 - 0.1, y0 - 0.1, x1 + 0.1, y1 + 0.1)
    write_art(f"{game}_lines", lines_sprite(areas, extent))
    cx, cy = (extent[0] + extent[2]) / 2, (extent[1] + extent[3]) / 2
    s.add(f"{kind}-lines", "Lines", [{"type": "SpriteRenderer", "fields": {
        "_sprite": f"coloring/{game}_lines", "_sortingOrder": 60}}], parent=parent,
          transform={"position": [round(origin[0] + cx * scale, 3), round(origin[1] + cy * scale, 3), -0.5],
                     "scale": [scale, scale]})
    return ids


def strip_controller_fields(s, keep):
    comp = s.find("game")["components"][0]
    comp["fields"] = {k: v for k, v in comp["fields"].items() if k in keep}


# --- scenes -----------------------------------------------------------------------------------------

PAGE_CENTRE = (-1.3, 0.0)
PAGE_SIZE = (9.0, 8.0)
PAGE_AREA = (-6.0, -4.1, 6.6, 4.1)


def page_scene(game):
    build, palette = PAGES[game]
    areas = build()
    s = scenegen.game_scene("ColoringController", {}, player="ColoringPlayer", introduction=f"voices/{game}Intro",
                            hint_kind=None, area=PAGE_AREA,
                            background_scale=[scenegen.backdrop_scale(18, 10, PAGE_AREA)] * 2)
    s.add("painter", "PaintController", [{"type": "PaintController", "fields": {"_brushColor": HEX["Red"]}}])
    write_art("page", page_card(*PAGE_SIZE))
    s.add("page", "Page", [{"type": "SpriteRenderer", "fields": {"_sprite": "coloring/page", "_sortingOrder": 0}}],
          transform={"position": [PAGE_CENTRE[0], PAGE_CENTRE[1], 0.5]})
    ids = picture(s, game, areas, PAGE_CENTRE, 1.0)
    strip_controller_fields(s, ())
    s.find("game")["components"][0]["fields"]["_paintManagerObjects"] = ids
    # The twelve colours in two columns right of the page.
    if palette == "swatches":
        write_art("swatch", swatch_svg())
        write_art("selection", selection_svg())
        for i, (name, hexa) in enumerate(COLORS):
            x, y = 4.55 + (i % 2) * 1.15, 3.1 - (i // 2) * 1.2
            s.add(f"color-{name}", f"Color{name}", [
                {"type": "SpriteRenderer", "fields": {"_sprite": "coloring/swatch", "_color": hexa, "_sortingOrder": 20}},
                {"type": "CircleCollider2D", "fields": {"_radius": 0.5, "_isTrigger": True}},
                {"type": "ColorToChoose", "fields": {"_coloringController": "game", "_selection": "selection"}}],
                transform={"position": [x, y, -0.2], "scale": [1.0, 1.0]})
        s.add("selection", "Selection", [{"type": "SpriteRenderer", "fields": {
            "_sprite": "coloring/selection", "_sortingOrder": 21}}], tag="Selection",
              transform={"position": [4.55, 3.1, -0.3]})
    else:
        write_art("swatch", swatch_svg())
        write_art("selection", selection_svg())
        # Three columns of four rows: the lowest row stays above the level panel that opens from its corner.
        s.add("palette", "Palette", [rect(-40, -60, 372, 440, (1, 0.5), (1, 0.5)),
                                     {"type": "ToggleGroup", "fields": {"_allowSwitchOff": False}}], parent="canvas")
        for i, (name, hexa) in enumerate(COLORS):
            oid = f"color-{name}"
            x, y = -124 + (i % 3) * 124, -165 + (i // 3) * 110
            s.add(oid, f"Color{name}", [rect(x, y, 104, 104, (0.5, 0.5), (0.5, 0.5)),
                                        image("coloring/swatch", color=hexa),
                                        {"type": "Toggle", "fields": {"_group": "palette", "_graphic": f"{oid}-on",
                                                                      "_isOn": i == 0}},
                                        {"type": "ColoringColor"}], parent="palette")
            s.add(f"{oid}-on", "Selected", [scenegen.span((0, 0), (1, 1), (24, 24)),
                                            image("coloring/selection", raycast=False)], parent=oid,
                  active=i == 0)
    photo_parts(s, ["take-picture", "settings-button", "progress"], PAGE_CENTRE, PAGE_SIZE[1] / 2 + 0.1, True)
    s.write(SCENES / f"{game}.json",
            header=f"{game}: written by game/games/coloring/tools/make_coloring.py; edit the script, not this file.")


def photo_parts(s, hide, centre, half, always):
    s.add("print", "PhotoPrint", [{"type": "PictureSprite", "fields": {
        "_size": [6.4, 6.4], "_border": 0.22, "_sortingOrder": 100}}], transform={"position": [0, 0, -2], "rotation": 4})
    s.add("photo-camera", "PhotoCamera", [
        {"type": "Camera", "fields": {"_orthographicSize": half, "_backgroundColor": scenegen.DEEP}},
        {"type": "TakePictureManager", "fields": {"_toDisable": hide, "_picture": "print"}}],
          transform={"position": [centre[0], centre[1], -10]})
    # Bottom left, where a game with a score keeps its shell: the pages count none.
    scenegen.round_button(s, "take-picture", "TakePictureButton", "canvas", "buttons/camera", 40, -36,
                          [call("photo-camera", "TakePictureManager", "TakePicture")], (0, 1),
                          size=150, extra=[{"type": "TakePictureButton", "fields": {
                              "_alwaysEnabled": always, "_button": "take-picture"}}])


MODEL_AREA = (-6.6, -2.8, 6.6, 3.6)


def model_scene(game):
    build, colors, voices = MODELS[game]
    areas = build()
    s = scenegen.game_scene("ColorTheSameWayController", {"_help": "hint"}, player=None,
                            introduction=f"voices/{game}Intro", hint_kind="StaticHelp", area=MODEL_AREA,
                            background_scale=[scenegen.backdrop_scale(18, 10, MODEL_AREA)] * 2)
    strip_controller_fields(s, ("_achievementSubMenu", "_help"))
    write_art("bubble", bubble_svg())
    write_art("friend", friend_svg())
    write_art("page", page_card(*PAGE_SIZE))
    # The model in the bubble on the left, the blank copy on a page on the right.
    s.add("bubble", "Bubble", [{"type": "SpriteRenderer", "fields": {"_sprite": "coloring/bubble", "_sortingOrder": 1}},
                               {"type": "Bubble", "fields": {"_bigBubbleBone": "bubble-bone", "_appearOnCreate": True}},
                               {"type": "Animator", "fields": {"_controller": "appear"}}],
          transform={"position": [-3.4, 0.5, 0.3]})
    s.add("bubble-bone", "BigBubbleBone", [], parent="bubble", transform={"position": [0, 0.1, -0.05]})
    picture(s, game, areas, (0, 0), 0.62, parent="bubble-bone", kind="model", order=3)
    for name, _ in areas:
        s.find(f"model-{name}")["components"].append({"type": "SpritesToColor", "fields": {
            "_spriteRenderers": [f"model-{name}"]}})
    s.add("blank-page", "Page", [{"type": "SpriteRenderer", "fields": {"_sprite": "coloring/page", "_sortingOrder": 0}}],
          transform={"position": [3.3, 0.3, 0.5], "scale": [0.75, 0.75]})
    picture(s, game, areas, (3.3, 0.3), 1.0, kind="blank", order=3)
    for i, (name, _) in enumerate(areas):
        part = {"_spriteRenderers": [f"blank-{name}"], "_wrongAnswer": f"blank-{name}",
                "_possibleColors": [HEX[c] for c in colors(i)]}
        if voices:
            part["_audioOnColor"] = VOICES[voices[i]]
        s.find(f"blank-{name}")["components"] += [
            {"type": "PartToColor", "fields": part}, {"type": "WrongAnswer"},
            {"type": "Animator", "fields": {"_controller": "object"}}]
    s.add("friend", "Friend", [{"type": "SpriteRenderer", "fields": {"_sprite": "coloring/friend", "_sortingOrder": 5}},
                               {"type": "Animator", "fields": {"_controller": "object"}},
                               {"type": "GameCharacter"}],
          transform={"position": [-5.4, -2.2, 0.2], "scale": [0.8, 0.8]})
    # The palette along the bottom: it widens by one swatch for each colour the model uses.
    s.add("palette", "Palette", [rect(0, -40, 0, 170, (0.5, 1), (0.5, 1)),
                                 {"type": "Animator", "fields": {"_controller": "object"}},
                                 {"type": "ColorsManager", "fields": {
                                     "_colorTemplate": "swatch-template", "_toggleGroupObject": "palette",
                                     "_help": "hint"}},
                                 {"type": "ToggleGroup", "fields": {"_allowSwitchOff": True}},
                                 {"type": "HorizontalLayout", "fields": {"_spacing": 20, "_childAlignment": 4}}],
          parent="canvas")
    s.add("swatch-template", "Swatch", [rect(0, 0, 130, 130, (0.5, 0.5), (0.5, 0.5)), image("coloring/swatch"),
                                         {"type": "Toggle", "fields": {"_graphic": "swatch-on"}},
                                         {"type": "ColorTheSameWayColor"}], template=True, active=False)
    s.add("swatch-on", "Selected", [scenegen.span((0, 0), (1, 1), (26, 26)), image("coloring/selection", raycast=False)],
          parent="swatch-template", active=False)
    s.write(SCENES / f"{game}.json",
            header=f"{game}: written by game/games/coloring/tools/make_coloring.py; edit the script, not this file.")


# --- menu tiles -------------------------------------------------------------------------------------

def tile_svg(game, areas, colors):
    pts = [p for _, a in areas for p in a]
    x0, y0, x1, y1 = bbox(pts)
    scale = 200 / max(x1 - x0, y1 - y0) / 100
    tx, ty = 150 - (x0 + x1) / 2 * 100 * scale, 150 + (y0 + y1) / 2 * 100 * scale
    body = "".join(f'<path d="{path(a, 0, 0)}" fill="{colors[i % len(colors)]}" stroke="{INK}" '
                   f'stroke-width="{LINE / scale / 1.6:.1f}" stroke-linejoin="round"/>' for i, (_, a) in enumerate(areas))
    return svg(300, 300, '<rect x="10" y="14" width="280" height="280" rx="56" fill="#42828B"/>'
                         '<rect x="10" y="8" width="280" height="280" rx="56" fill="url(#bg)"/>'
                         f'<g transform="translate({tx:.1f} {ty:.1f}) scale({scale:.4f})">{body}</g>'
                         f'<rect x="10" y="8" width="280" height="280" rx="56" fill="none" stroke="{INK}" stroke-width="8"/>'
                         '<ellipse cx="150" cy="46" rx="100" ry="20" fill="#FFFFFF" opacity="0.3"/>',
               '<linearGradient id="bg" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#FFF6E0"/>'
               '<stop offset="1" stop-color="#FFD9A8"/></linearGradient>')


def write_tiles():
    folder = ASSETS / "sprites" / "tiles" / "games"
    folder.mkdir(parents=True, exist_ok=True)
    bright = [HEX[c] for c in ("Red", "Yellow", "Blue", "Green", "Orange", "Purple", "Pink")]
    for game, (build, _) in PAGES.items():
        # A page half painted: every other area still white.
        colors = [bright[i % len(bright)] if i % 2 == 0 else "#FFFFFF" for i in range(len(build()))]
        (folder / f"{game}.svg").write_text(tile_svg(game, build(), colors))
    for game, (build, colors, _) in MODELS.items():
        (folder / f"{game}.svg").write_text(tile_svg(game, build(), [HEX[colors(i)[0]] for i in range(len(build()))]))


def write_intros():
    def change(code, tables):
        for game in PAGES:
            tables["Voices"][f"{game}Intro"] = INTROS["pages"][code]
        for game in MODELS:
            tables["Voices"][f"{game}Intro"] = INTROS["models"][code]
    update_strings(change)


def check_widths():
    """No area thinner than a fingertip (0.6 units): the inscribed width along x and y at its middle."""
    for game, (build, _) in list(PAGES.items()):
        for name, pts in build():
            x0, y0, x1, y1 = bbox(pts)
            assert min(x1 - x0, y1 - y0) >= 0.6 - 1e-6, f"{game}: {name} is thinner than a fingertip"


if __name__ == "__main__":
    check_widths()
    for g in PAGES:
        page_scene(g)
    for g in MODELS:
        model_scene(g)
    write_tiles()
    write_intros()
