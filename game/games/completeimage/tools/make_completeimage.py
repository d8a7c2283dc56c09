#!/usr/bin/env python3
"""Draws the art of complete the picture, fill the holes and place the numbers (assets/sprites/completeimage/)
and writes their ten scenes (assets/scenes/CompleteImage*.json, FillTheHoles*.json, PlaceTheNumbers.json) and
their spoken introductions (the "Voices" table of every language). Rerun after changing any of them.

Art: 100 viewBox units per world unit. The SVG loader knows no clipping, so the round pieces of fill the
holes are cut here: each picture is a list of elements, and a piece is the disc of the picture's ground
under its hole with every element that lies inside that disc."""
import math
import os
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[4] / "tools" / "scenegen"))
import scenegen  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[4]
SPRITES = ROOT / "assets" / "sprites" / "completeimage"
INK = "#1F3A5F"

# The play area: picture, gaps, pieces and the hint's travel stay inside it on every screen.
PLAY_AREA = (-5.1, -3.9, 5.1, 3.9)
BACKDROP = (18, 10)
PIECE_AT = (0, -2.85)  # where each piece waits at the bottom
PICTURE_AT = (0, 0.75)  # centre of the picture
PICTURE = (860, 500)  # picture size in viewBox units


def svg(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}">'
            f"{d}{body}</svg>\n")


def write(name, text):
    SPRITES.mkdir(parents=True, exist_ok=True)
    (SPRITES / f"{name}.svg").write_text(text)


def stroke(w=7):
    return f'stroke="{INK}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round"'


# --- elements: each draws itself centred on (0, 0); `r` is how far it reaches ------------------------------
def fish(color="#FF9F45", s=1.0):
    return (f'<g transform="scale({s})"><path d="M38 0 L70 -26 L66 26 Z" fill="{color}" {stroke()}/>'
            f'<ellipse cx="0" cy="0" rx="46" ry="30" fill="{color}" {stroke()}/>'
            f'<path d="M-6 -24 Q6 0 -6 24" fill="none" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="6"/>'
            f'<circle cx="-24" cy="-6" r="8" fill="#FFFFFF" {stroke(4)}/><circle cx="-26" cy="-6" r="4" fill="{INK}"/>'
            f"</g>")


def starfish(color="#FF6B6B", s=1.0):
    pts = []
    for i in range(10):
        r = 62 if i % 2 == 0 else 26
        a = math.radians(-90 + 36 * i)
        pts.append(f"{r * math.cos(a):.1f} {r * math.sin(a):.1f}")
    return (f'<g transform="scale({s})"><path d="M{" L".join(pts)} Z" fill="{color}" {stroke()}/>'
            f'<circle cx="-9" cy="-4" r="5" fill="{INK}"/><circle cx="9" cy="-4" r="5" fill="{INK}"/>'
            f'<path d="M-8 10 Q0 17 8 10" fill="none" {stroke(4)}/></g>')


def crab(color="#EB5B4B", s=1.0):
    return (f'<g transform="scale({s})">'
            f'<path d="M-30 10 L-54 30 M-26 18 L-44 40 M30 10 L54 30 M26 18 L44 40" fill="none" {stroke(8)}/>'
            f'<path d="M-34 -8 L-52 -38 M34 -8 L52 -38" fill="none" {stroke(8)}/>'
            f'<circle cx="-54" cy="-44" r="16" fill="{color}" {stroke()}/><circle cx="54" cy="-44" r="16" fill="{color}" {stroke()}/>'
            f'<ellipse cx="0" cy="8" rx="44" ry="30" fill="{color}" {stroke()}/>'
            f'<circle cx="-14" cy="-14" r="9" fill="#FFFFFF" {stroke(4)}/><circle cx="14" cy="-14" r="9" fill="#FFFFFF" {stroke(4)}/>'
            f'<circle cx="-14" cy="-14" r="4" fill="{INK}"/><circle cx="14" cy="-14" r="4" fill="{INK}"/>'
            f'<path d="M-12 14 Q0 24 12 14" fill="none" {stroke(4)}/></g>')


def shell(color="#FFC2D1", s=1.0):
    ribs = "".join(f'<path d="M0 36 L{52 * math.cos(math.radians(a)):.1f} {-52 * math.sin(math.radians(a)) + 10:.1f}" '
                   f'fill="none" stroke="{INK}" stroke-opacity="0.45" stroke-width="4"/>' for a in (30, 60, 90, 120, 150))
    return (f'<g transform="scale({s})"><path d="M-56 14 A56 56 0 0 1 56 14 L14 40 L-14 40 Z" fill="{color}" {stroke()}/>'
            f'{ribs}<rect x="-16" y="34" width="32" height="14" rx="6" fill="{color}" {stroke(6)}/></g>')


def cloud(s=1.0):
    return (f'<g transform="scale({s})"><path d="M-60 20 A26 26 0 0 1 -44 -18 A34 34 0 0 1 18 -30 A30 30 0 0 1 62 4 '
            f'A22 22 0 0 1 54 28 Z" fill="#FFFFFF" {stroke()}/></g>')


def gull(s=1.0):
    return (f'<g transform="scale({s})"><path d="M-60 -6 Q-30 -34 0 2 Q30 -34 60 -6 Q30 -14 0 16 Q-30 -14 -60 -6 Z" '
            f'fill="#FFFFFF" {stroke()}/><path d="M0 4 L10 12 L0 14 Z" fill="#FFB020" {stroke(3)}/></g>')


def sail(color="#FFFFFF", s=1.0):
    return (f'<g transform="scale({s})"><path d="M-6 -64 Q44 -10 40 52 L-40 52 Q-4 0 -6 -64 Z" fill="{color}" {stroke()}/>'
            f'<path d="M-20 30 L26 30" stroke="#4D96FF" stroke-width="8" stroke-linecap="round"/></g>')


def smile(s=1.0):
    return (f'<g transform="scale({s})"><path d="M-40 -6 Q0 40 40 -6" fill="none" {stroke(11)}/>'
            f'<circle cx="-46" cy="-14" r="9" fill="#FF8A7A"/><circle cx="46" cy="-14" r="9" fill="#FF8A7A"/></g>')


def dome(s=1.0):
    return (f'<g transform="scale({s})"><path d="M-62 30 A62 62 0 0 1 62 30 Z" fill="#7FD8C8" {stroke()}/>'
            f'<rect x="-70" y="28" width="140" height="16" rx="6" fill="#E9E1C9" {stroke(6)}/>'
            f'<path d="M0 -32 L0 -54" {stroke(6)}/><circle cx="0" cy="-58" r="8" fill="#FFD93D" {stroke(4)}/></g>')


def column(s=1.0):
    return (f'<g transform="scale({s})"><rect x="-34" y="-66" width="68" height="16" rx="5" fill="#F4EBD3" {stroke(6)}/>'
            f'<rect x="-24" y="-52" width="48" height="104" fill="#F4EBD3" {stroke(6)}/>'
            f'<path d="M-8 -48 V48 M8 -48 V48" stroke="{INK}" stroke-opacity="0.35" stroke-width="4"/>'
            f'<rect x="-34" y="50" width="68" height="16" rx="5" fill="#F4EBD3" {stroke(6)}/></g>')


def gate(s=1.0):
    return (f'<g transform="scale({s})"><path d="M-52 56 V-10 A52 52 0 0 1 52 -10 V56 Z" fill="#C9A66B" {stroke()}/>'
            f'<path d="M-30 56 V-6 A30 30 0 0 1 30 -6 V56 Z" fill="#3D5A80" {stroke(6)}/>'
            f'<path d="M0 -36 V56 M-30 16 H30" stroke="#E9C46A" stroke-width="6"/></g>')


def statue(s=1.0):
    return (f'<g transform="scale({s})"><rect x="-36" y="38" width="72" height="26" rx="6" fill="#E9E1C9" {stroke(6)}/>'
            f'<path d="M-22 38 Q-30 -6 0 -14 Q30 -6 22 38 Z" fill="#B8C7D9" {stroke(6)}/>'
            f'<circle cx="0" cy="-32" r="20" fill="#B8C7D9" {stroke(6)}/>'
            f'<path d="M-20 -48 L-14 -64 L-4 -52 L6 -66 L14 -52 L22 -62 L20 -46" fill="#FFD93D" {stroke(4)}/></g>')


def flag(s=1.0):
    return (f'<g transform="scale({s})"><path d="M-40 -40 Q0 -60 40 -40 Q20 -20 40 0 Q0 -20 -40 0 Z" fill="#FF5DA2" {stroke()}/>'
            f'<circle cx="-2" cy="-22" r="8" fill="#FFFFFF"/><path d="M-44 -44 V50" {stroke(8)}/></g>')


def anchor(s=1.0):
    return (f'<g transform="scale({s})"><circle cx="0" cy="-50" r="13" fill="none" {stroke(9)}/>'
            f'<path d="M0 -36 V52 M-28 -20 H28 M-46 18 Q-40 52 0 54 Q40 52 46 18" fill="none" stroke="#5B6B7F" stroke-width="14" stroke-linecap="round"/>'
            f'<path d="M0 -36 V52 M-28 -20 H28 M-46 18 Q-40 52 0 54 Q40 52 46 18" fill="none" stroke="#9FB3C8" stroke-width="6" stroke-linecap="round"/></g>')


def lifebuoy(s=1.0):
    return (f'<g transform="scale({s})"><circle cx="0" cy="0" r="48" fill="#FFFFFF" {stroke()}/>'
            f'<path d="M-48 0 A48 48 0 0 1 0 -48 L0 -22 A22 22 0 0 0 -22 0 Z M48 0 A48 48 0 0 1 0 48 L0 22 A22 22 0 0 0 22 0 Z" fill="#EB3B3B"/>'
            f'<circle cx="0" cy="0" r="22" fill="#8FD3F4" {stroke(6)}/><circle cx="0" cy="0" r="48" fill="none" {stroke()}/></g>')


SHRIMP = "#FF8A65"


def tailfan(s=1.0):
    return (f'<g transform="scale({s})"><path d="M0 0 L-52 -40 Q-60 0 -52 40 Z" fill="{SHRIMP}" {stroke()}/>'
            f'<path d="M0 0 L-30 -54 Q-8 -40 0 0 Z M0 0 L-30 54 Q-8 40 0 0 Z" fill="#FFB199" {stroke(6)}/></g>')


def antennae(s=1.0):
    # From the head (bottom left) up and back over the shrimp, which faces right.
    return (f'<g transform="scale({-s} {s})"><path d="M50 50 Q10 -20 -60 -50 M50 50 Q30 -30 -20 -66" fill="none" {stroke(8)}/>'
            f'<path d="M50 50 Q10 -20 -60 -50 M50 50 Q30 -30 -20 -66" fill="none" stroke="{SHRIMP}" stroke-width="3"/></g>')


def legs(s=1.0):
    return (f'<g transform="scale({s})">'
            + "".join(f'<path d="M{x} -30 Q{x - 10} 4 {x + 4} 34" fill="none" {stroke(9)}/>'
                      f'<path d="M{x} -30 Q{x - 10} 4 {x + 4} 34" fill="none" stroke="#FFB199" stroke-width="4"/>'
                      for x in (-48, -24, 0, 24, 48)) + "</g>")


def eye(s=1.0):
    return (f'<g transform="scale({s})"><path d="M-10 20 L10 -8" {stroke(10)}/>'
            f'<circle cx="12" cy="-16" r="26" fill="#FFFFFF" {stroke()}/><circle cx="18" cy="-18" r="13" fill="{INK}"/>'
            f'<circle cx="22" cy="-23" r="4" fill="#FFFFFF"/></g>')


def kelp(s=1.0):
    return (f'<g transform="scale({s})"><path d="M0 90 Q-26 40 0 0 Q26 -40 0 -90 Q40 -40 14 0 Q-10 40 16 90 Z" '
            f'fill="#4CC38A" {stroke(6)}/></g>')


def rock(color="#9AA5B1", s=1.0):
    return (f'<g transform="scale({s})"><path d="M-60 24 Q-56 -24 -10 -30 Q40 -36 60 24 Z" fill="{color}" {stroke()}/></g>')


def bubble(r=12):
    return (f'<circle cx="0" cy="0" r="{r}" fill="#FFFFFF" fill-opacity="0.35" stroke="#FFFFFF" stroke-width="3"/>'
            f'<circle cx="{-r * 0.35:.1f}" cy="{-r * 0.35:.1f}" r="{r * 0.25:.1f}" fill="#FFFFFF"/>')


def sun_face(s=1.0):
    rays = "".join(f'<path d="M{70 * math.cos(math.radians(a)):.1f} {70 * math.sin(math.radians(a)):.1f} '
                   f'L{96 * math.cos(math.radians(a)):.1f} {96 * math.sin(math.radians(a)):.1f}" {stroke(9)}/>'
                   f'<path d="M{70 * math.cos(math.radians(a)):.1f} {70 * math.sin(math.radians(a)):.1f} '
                   f'L{96 * math.cos(math.radians(a)):.1f} {96 * math.sin(math.radians(a)):.1f}" stroke="#FFD93D" stroke-width="4" stroke-linecap="round"/>'
                   for a in range(0, 360, 30))
    return (f'<g transform="scale({s})">{rays}<circle cx="0" cy="0" r="62" fill="#FFD93D" {stroke()}/>'
            f'<circle cx="-22" cy="-14" r="8" fill="{INK}"/><circle cx="22" cy="-14" r="8" fill="{INK}"/></g>')


def hull(color="#C0713A", s=1.0):
    return (f'<g transform="scale({s})"><path d="M-130 -20 H130 L96 40 H-96 Z" fill="{color}" {stroke()}/>'
            f'<path d="M-118 -2 H118" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="8"/>'
            f'<circle cx="-60" cy="14" r="9" fill="#8FD3F4" {stroke(4)}/><circle cx="0" cy="14" r="9" fill="#8FD3F4" {stroke(4)}/>'
            f'<circle cx="60" cy="14" r="9" fill="#8FD3F4" {stroke(4)}/></g>')


def mast(h=200):
    return f'<path d="M0 0 V{-h}" {stroke(12)}/><path d="M0 0 V{-h}" stroke="#8B5A2B" stroke-width="6"/>'


def shrimp_body():
    segs = "".join(f'<ellipse cx="{x}" cy="{y}" rx="44" ry="40" fill="{SHRIMP}" {stroke()}/>'
                   f'<path d="M{x - 20} {y - 30} Q{x} {y - 40} {x + 20} {y - 30}" fill="none" stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="6"/>'
                   for x, y in ((-120, 10), (-70, -16), (-16, -26), (40, -18), (94, 0)))
    return segs + f'<path d="M120 10 Q170 0 190 30 Q160 50 120 40 Z" fill="{SHRIMP}" {stroke()}/>'


def temple():
    cols = "".join(f'<rect x="{x - 16}" y="-70" width="32" height="110" fill="#F4EBD3" {stroke(6)}/>' for x in (-90, 90))
    return (f'<rect x="-150" y="40" width="300" height="22" rx="6" fill="#E9E1C9" {stroke(6)}/>'
            f'<rect x="-170" y="60" width="340" height="22" rx="6" fill="#E9E1C9" {stroke(6)}/>'
            f'{cols}<rect x="-130" y="-90" width="260" height="22" rx="6" fill="#E9E1C9" {stroke(6)}/>')


def wreck():
    return (f'<path d="M-200 60 L-170 -40 L150 -70 L210 40 Q0 90 -200 60 Z" fill="#8B5A2B" {stroke()}/>'
            f'<path d="M-180 10 L190 -10 M-190 38 L200 20" stroke="#5A3A1A" stroke-width="6"/>'
            f'<path d="M-20 -50 L-40 -190" {stroke(14)}/><path d="M-20 -50 L-40 -190" stroke="#A0703A" stroke-width="8"/>'
            f'<path d="M-38 -180 L40 -150 L-30 -120 Z" fill="#E9E1C9" fill-opacity="0.8" {stroke(5)}/>')


def porthole(s=1.0):
    return (f'<g transform="scale({s})"><circle cx="0" cy="0" r="26" fill="#8FD3F4" stroke="#C9A227" stroke-width="9"/>'
            f'<circle cx="0" cy="0" r="31" fill="none" {stroke(4)}/><path d="M-10 -10 L6 -16" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/></g>')


def chest(s=1.0):
    return (f'<g transform="scale({s})"><path d="M-40 -6 Q0 -44 40 -6 Z" fill="#B5651D" {stroke(6)}/>'
            f'<rect x="-40" y="-6" width="80" height="44" rx="6" fill="#C97A2B" {stroke(6)}/>'
            f'<rect x="-8" y="-10" width="16" height="20" rx="3" fill="#FFD93D" {stroke(4)}/>'
            f'<circle cx="-24" cy="-20" r="6" fill="#FFD93D"/><circle cx="22" cy="-22" r="5" fill="#FFFFFF"/></g>')


def octopus(color="#C780FA", s=1.0):
    arms = "".join(f'<path d="M{x} 10 Q{x + 8} 40 {x - 6} 54" fill="none" {stroke(14)}/>'
                   f'<path d="M{x} 10 Q{x + 8} 40 {x - 6} 54" fill="none" stroke="{color}" stroke-width="8" stroke-linecap="round"/>'
                   for x in (-30, -10, 10, 30))
    return (f'<g transform="scale({s})">{arms}<ellipse cx="0" cy="-10" rx="40" ry="36" fill="{color}" {stroke()}/>'
            f'<circle cx="-14" cy="-14" r="6" fill="{INK}"/><circle cx="14" cy="-14" r="6" fill="{INK}"/>'
            f'<path d="M-8 4 Q0 10 8 4" fill="none" {stroke(4)}/></g>')


def at(x, y, body, rot=0):
    return f'<g transform="translate({x} {y}) rotate({rot})">{body}</g>'


# --- pictures: ground bands and elements -------------------------------------------------------------------
# A picture's ground: (top colour, sand colour, sand line as a share of the height).
GROUNDS = {"sea": ("#5CC8E8", "#FFE2A0", 0.74), "sky": ("#9EE6FF", "#2F9BD6", 0.62)}


def ground_colour(ground, y):
    top, bottom, line = GROUNDS[ground]
    return top if y < PICTURE[1] * line else bottom


def picture_body(ground, elements):
    w, h = PICTURE
    top, bottom, line = GROUNDS[ground]
    body = (f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="40" fill="{top}"/>'
            f'<path d="M6 {h * line:.0f} Q{w / 4} {h * line - 16:.0f} {w / 2} {h * line:.0f} T{w - 6} {h * line:.0f} '
            f'V{h - 46} A40 40 0 0 1 {w - 46} {h - 6} H46 A40 40 0 0 1 6 {h - 46} Z" fill="{bottom}"/>')
    body += "".join(at(x, y, e) for (x, y, e, _) in elements)
    body += f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="40" fill="none" stroke="{INK}" stroke-width="12"/>'
    return body


def picture_svg(ground, elements, name):
    write(name, svg(*PICTURE, picture_body(ground, elements)))


TILES = ROOT / "assets" / "sprites" / "tiles" / "games"


def tile_svg(inner):
    """A menu tile: the card every tile has, with the game's own picture in its window."""
    return svg(300, 300, '<rect x="10" y="14" width="280" height="280" rx="56" fill="#557C99"/>'
                         '<rect x="10" y="8" width="280" height="280" rx="56" fill="url(#bg)" stroke="#5A2340" '
                         'stroke-width="8" stroke-linejoin="round"/>'
                         '<ellipse cx="150" cy="46" rx="100" ry="20" fill="#FFFFFF" opacity="0.3"/>' + inner,
               '<linearGradient id="bg" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#CCE9FF"/>'
               '<stop offset="1" stop-color="#8FD0FF"/></linearGradient>')


def write_tile(game, inner):
    TILES.mkdir(parents=True, exist_ok=True)
    (TILES / f"{game}.svg").write_text(tile_svg(inner))


def picture_tile(game, ground, elements):
    # The whole picture, 250 wide, in the middle of the card.
    k = 250 / PICTURE[0]
    write_tile(game, f'<g transform="translate(25 {148 - PICTURE[1] * k / 2:.1f}) scale({k:.4f})">'
                     f'{picture_body(ground, elements)}</g>')


def world_of(px, py):
    """Picture coordinates (viewBox units, y down) to world coordinates."""
    return (round(PICTURE_AT[0] + (px - PICTURE[0] / 2) / 100, 3), round(PICTURE_AT[1] - (py - PICTURE[1] / 2) / 100, 3))


# --- complete the picture -----------------------------------------------------------------------------------
# game: (ground, scenery elements, four parts (name, x, y, drawing)).
COMPLETE = {
    "CompleteImageSea": ("sea", [
        (80, 300, kelp(1.1), 0), (780, 290, kelp(1.0), 0), (690, 410, rock("#9AA5B1", 1.0), 0), (300, 80, bubble(14), 0),
        (330, 130, bubble(9), 0), (560, 60, bubble(12), 0), (200, 420, rock("#B8A58F", 0.8), 0)],
        [("fish", 420, 170, fish()), ("starfish", 530, 420, starfish()), ("crab", 240, 400, crab()),
         ("shell", 660, 200, shell())]),
    "CompleteImageSun": ("sky", [
        (430, 360, hull("#C0713A", 0.8), 0), (430, 350, mast(170), 0), (640, 120, sun_face(0.9), 0)],
        [("cloud", 200, 110, cloud()), ("gull", 380, 80, gull()), ("sail", 480, 264, sail("#FFFFFF", 1.15)),
         ("smile", 640, 134, smile(0.8))]),
    "CompleteImageAtlantid": ("sea", [
        (430, 300, temple(), 0), (90, 330, kelp(0.9), 0), (790, 320, kelp(0.9), 0), (520, 70, bubble(12), 0)],
        [("dome", 430, 148, dome(1.0)), ("column", 430, 300, column(0.95)), ("gate", 170, 370, gate(0.9)),
         ("statue", 700, 360, statue(0.95))]),
    "CompleteImageBoat": ("sky", [
        (430, 360, hull("#3D7DD8", 1.0), 0), (430, 340, mast(230), 0), (180, 90, cloud(0.8), 0)],
        [("sail", 490, 262, sail("#FFF4E0", 1.3)), ("flag", 474, 100, flag(0.9)), ("anchor", 250, 390, anchor(0.8)),
         ("lifebuoy", 660, 300, lifebuoy(0.75))]),
    "CompleteImageShrimp": ("sea", [
        (430, 260, shrimp_body(), 0), (80, 330, kelp(1.0), 0), (800, 330, kelp(0.9), 0)],
        [("tailfan", 290, 270, tailfan(1.0)), ("antennae", 660, 180, antennae(1.0)), ("legs", 430, 322, legs(1.0)),
         ("eye", 510, 190, eye(1.0))]),
}
PART_SIZE = 180  # each part's sprite, viewBox units (1.8 world units)


def gap_svg():
    s = PART_SIZE
    c = s / 2
    return svg(s, s, f'<circle cx="{c}" cy="{c}" r="{c - 14}" fill="#FFFFFF" fill-opacity="0.28" stroke="#0B2440" '
                     f'stroke-opacity="0.35" stroke-width="14"/>'
                     f'<circle cx="{c}" cy="{c}" r="{c - 14}" fill="none" stroke="#FFFFFF" stroke-width="8" '
                     f'stroke-dasharray="18 10" stroke-linecap="round"/>')


def complete_art():
    write("gap", gap_svg())
    for game, (ground, scenery, parts) in COMPLETE.items():
        picture_svg(ground, scenery, f"{game}-picture")
        picture_tile(game, ground, scenery + [(x, y, d, 0) for (_, x, y, d) in parts])
        for name, _, _, drawing in parts:
            write(f"{game}-{name}", svg(PART_SIZE, PART_SIZE, at(PART_SIZE / 2, PART_SIZE / 2, drawing)))


# --- fill the holes -----------------------------------------------------------------------------------------
HOLE_R = 72  # viewBox units
FILL = {
    "FillTheHolesShrimp": ("sea", [
        (430, 250, shrimp_body(), 170), (290, 260, tailfan(1.0), 55), (660, 190, antennae(1.0), 80),
        (540, 200, eye(0.9), 40), (150, 110, starfish("#FFD93D", 0.8), 52), (760, 420, shell("#FFC2D1", 0.8), 50),
        (120, 420, crab("#EB5B4B", 0.7), 50), (760, 110, fish("#6BCB77", 0.8), 58)],
        [(150, 110), (540, 200), (760, 420), (120, 420), (760, 110)]),
    "FillTheHolesAtlantid": ("sea", [
        (430, 300, temple(), 170), (430, 165, dome(0.9), 60), (200, 120, fish("#FF9F45", 0.8), 58),
        (680, 120, octopus("#C780FA", 0.8), 60), (140, 410, shell("#FFE08A", 0.8), 50), (720, 410, starfish("#FF6B6B", 0.8), 52)],
        [(430, 165), (200, 120), (680, 120), (140, 410), (720, 410)]),
    "FillTheHolesWreck": ("sea", [
        (430, 300, wreck(), 210), (270, 284, porthole(1.0), 32), (440, 270, porthole(1.0), 32),
        (150, 110, octopus("#FF8AC8", 0.8), 60), (720, 420, chest(0.95), 50), (700, 110, fish("#FFD93D", 0.8), 58)],
        [(270, 284), (440, 270), (150, 110), (720, 420), (700, 110)]),
    "FillTheHolesBoat": ("sky", [
        (430, 340, hull("#3D7DD8", 1.0), 130), (430, 320, mast(210), 100), (490, 220, sail("#FFF4E0", 1.2), 66),
        (170, 100, cloud(0.8), 62), (700, 100, gull(0.85), 52), (180, 420, fish("#FF9F45", 0.75), 54),
        (700, 420, lifebuoy(0.8), 40)],
        [(490, 220), (170, 100), (700, 100), (180, 420), (700, 420)]),
}


def disc_svg(ground, elements, hx, hy):
    """The disc of the picture under the hole at (hx, hy): its ground and every element inside it."""
    s = 2 * HOLE_R + 16
    c = s / 2
    inside = "".join(at(x - hx + c, y - hy + c, e) for (x, y, e, r) in elements
                     if math.hypot(x - hx, y - hy) + r <= HOLE_R + 4)
    return svg(s, s, f'<circle cx="{c}" cy="{c + 5}" r="{HOLE_R}" fill="#0B2440" fill-opacity="0.25"/>'
                     f'<circle cx="{c}" cy="{c}" r="{HOLE_R}" fill="{ground_colour(ground, hy)}"/>{inside}'
                     f'<circle cx="{c}" cy="{c}" r="{HOLE_R}" fill="none" stroke="{INK}" stroke-width="8"/>')


def cover_svg():
    s = 2 * HOLE_R + 16
    c = s / 2
    dots = "".join(f'<circle cx="{c + 40 * math.cos(a):.1f}" cy="{c + 40 * math.sin(a):.1f}" r="5" fill="#D9B26A"/>'
                   for a in (0.4, 1.9, 3.3, 4.6, 5.6))
    return svg(s, s, f'<circle cx="{c}" cy="{c}" r="{HOLE_R + 2}" fill="#F6D38B"/>{dots}'
                     f'<circle cx="{c}" cy="{c}" r="{HOLE_R - 4}" fill="none" stroke="#FFFFFF" stroke-width="8" '
                     f'stroke-dasharray="16 10" stroke-linecap="round"/>')


def fill_art():
    write("cover", cover_svg())
    for game, (ground, elements, holes) in FILL.items():
        picture_svg(ground, elements, f"{game}-picture")
        picture_tile(game, ground, elements)
        for i, (hx, hy) in enumerate(holes):
            write(f"{game}-disc{i + 1}", disc_svg(ground, elements, hx, hy))


def friend_svg(drawing):
    return svg(160, 160, at(80, 84, drawing))


def scenery_art():
    write("kelp", svg(80, 200, at(40, 100, kelp(1.0))))
    write("fish", svg(160, 100, at(80, 50, fish("#FFB84D", 1.0))))
    write("friend-crab", friend_svg(crab("#FF7A5C", 1.0)))
    write("friend-octopus", friend_svg(octopus("#C780FA", 1.1)))
    write("friend-starfish", friend_svg(starfish("#FFD93D", 1.1)))


# --- place the numbers --------------------------------------------------------------------------------------
# Chunky digits as thick strokes (the loader draws no text), on a 100 x 140 grid centred on (0, 0).
DIGITS = {
    0: "M0 -56 C40 -56 40 56 0 56 C-40 56 -40 -56 0 -56 Z",
    1: "M-20 -36 L6 -56 V56 M-20 56 H30",
    2: "M-34 -30 C-30 -66 34 -66 34 -26 C34 4 -34 30 -34 56 H36",
    3: "M-32 -44 C-10 -66 34 -60 30 -26 C28 -6 6 -2 -6 0 C10 2 34 8 32 32 C30 62 -14 66 -34 44",
    4: "M18 56 V-56 L-36 22 H38",
    5: "M30 -56 H-26 L-30 -8 C0 -22 36 -10 34 20 C32 60 -14 64 -34 44",
    6: "M28 -52 C-20 -60 -36 -10 -34 20 C-32 60 32 62 32 22 C32 -12 -12 -14 -32 8",
    7: "M-34 -56 H36 L-6 56",
    8: "M0 -2 C-40 -8 -34 -56 0 -56 C34 -56 40 -8 0 -2 C-44 4 -40 56 0 56 C40 56 44 4 0 -2 Z",
    9: "M32 -8 C12 14 -32 10 -32 -22 C-32 -62 32 -62 32 -20 C32 20 20 56 -26 54",
}
DIGIT_COLOURS = ["#FF6B6B", "#FF9F45", "#FFD93D", "#6BCB77", "#2EC4B6", "#4D96FF", "#9B5DE5", "#F15BB5",
                 "#00BBF9", "#FF7F50"]
BOX = 130  # viewBox units


def digit_body(d, colour):
    p = DIGITS[d]
    return (f'<path d="{p}" transform="translate(0 5)" fill="none" stroke="#0B2440" stroke-opacity="0.25" stroke-width="40" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{p}" fill="none" stroke="{INK}" stroke-width="40" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{p}" fill="none" stroke="{colour}" stroke-width="26" stroke-linecap="round" stroke-linejoin="round"/>')


def numbers_art():
    for d in range(10):
        write(f"digit{d}", svg(130, 170, at(65, 85, f'<g transform="scale(0.95)">{digit_body(d, DIGIT_COLOURS[d])}</g>')))
        faint = (f'<path d="{DIGITS[d]}" transform="scale(0.72)" fill="none" stroke="#FFFFFF" stroke-opacity="0.45" '
                 f'stroke-width="24" stroke-linecap="round" stroke-linejoin="round"/>')
        write(f"box{d}", svg(BOX, BOX, f'<rect x="6" y="6" width="{BOX - 12}" height="{BOX - 12}" rx="20" fill="#6B4226" '
                                       f'stroke="{INK}" stroke-width="8"/><rect x="18" y="18" width="{BOX - 36}" '
                                       f'height="{BOX - 36}" rx="12" fill="#3E2616"/>' + at(BOX / 2, BOX / 2, faint)))
    write_tile("PlaceTheNumbers", '<rect x="40" y="70" width="220" height="150" rx="24" fill="#7A5230" stroke="#5A2340" '
                                  'stroke-width="8"/>' + "".join(
                                      at(x, 146, f'<g transform="scale(0.62)">{digit_body(d, DIGIT_COLOURS[d])}</g>')
                                      for d, x in ((1, 84), (2, 150), (3, 216))))
    # The wreck's shelf: two planks with the hull's ribs behind.
    w, h = 880, 420
    planks = "".join(f'<rect x="10" y="{y}" width="{w - 20}" height="30" rx="10" fill="#A0703A" {stroke(7)}/>'
                     f'<circle cx="40" cy="{y + 15}" r="6" fill="{INK}"/><circle cx="{w - 40}" cy="{y + 15}" r="6" fill="{INK}"/>'
                     for y in (170, 360))
    ribs = "".join(f'<path d="M{x} 0 V{h}" stroke="#5A3A1A" stroke-opacity="0.45" stroke-width="16"/>' for x in (120, 440, 760))
    write("shelf", svg(w, h, f'<rect x="0" y="0" width="{w}" height="{h}" rx="40" fill="#7A5230" fill-opacity="0.55"/>'
                             f"{ribs}{planks}"))


def frame_svg():
    w, h = 1020, 760
    b = 30

    def rounded(x0, y0, x1, y1, r):
        return (f"M{x0 + r} {y0} H{x1 - r} A{r} {r} 0 0 1 {x1} {y0 + r} V{y1 - r} A{r} {r} 0 0 1 {x1 - r} {y1} "
                f"H{x0 + r} A{r} {r} 0 0 1 {x0} {y1 - r} V{y0 + r} A{r} {r} 0 0 1 {x0 + r} {y0} Z")
    outer, inner = rounded(6, 6, w - 6, h - 6, 70), rounded(6 + b, 6 + b, w - 6 - b, h - 6 - b, 70 - b)
    dots = "".join(f'<circle cx="{w * i / 8:.0f}" cy="{y:.0f}" r="6" fill="#FFF4E0" fill-opacity="0.8"/>'
                   for i in range(1, 8) for y in (6 + b / 2, h - 6 - b / 2))
    return svg(w, h, f'<path d="{outer} {inner}" fill="url(#coral)" stroke="#5A2340" stroke-width="8" fill-rule="evenodd"/>{dots}',
               '<linearGradient id="coral" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#7FD8C8"/>'
               '<stop offset="100%" stop-color="#2EA597"/></linearGradient>')


def write_art():
    write("frame", frame_svg())
    complete_art()
    fill_art()
    scenery_art()
    numbers_art()


# --- scenes -------------------------------------------------------------------------------------------------
def base_scene(game, controller):
    s = scenegen.game_scene(
        controller, hint_position=PIECE_AT + (-1,), frame_sprite="completeimage/frame",
        frame_sparkles=scenegen.particles(burst=80, color2="#7FD8C8", lifetime=1.2, speed=4, size=0.25, radius=5,
                                          duration=0.6, rate=60, gravity=0.5, order=40, maximum=300),
        introduction=f"voices/{game}Intro", area=PLAY_AREA,
        background_scale=[scenegen.backdrop_scale(*BACKDROP, PLAY_AREA)] * 2)
    return s


def sprite(name, order, color=None):
    f = {"_sprite": f"completeimage/{name}", "_sortingOrder": order}
    if color:
        f["_color"] = color
    return {"type": "SpriteRenderer", "fields": f}


def sparkles(burst=40, color2="#FFF3A0"):
    return scenegen.particles(burst=burst, color2=color2, lifetime=0.9, speed=3.2, size=0.2, radius=0.7,
                              duration=0.3, gravity=1.5, maximum=3 * burst, order=50)


def write_scene(s, game):
    s.write(scenegen.SCENES / f"{game}.json",
            header=f"{game}: written by game/games/completeimage/tools/make_completeimage.py; edit the script, not this file.")


def complete_scene(game):
    _, _, parts = COMPLETE[game]
    s = base_scene(game, "CompleteImageController")
    s.add("picture", "Picture", [sprite(f"{game}-picture", 0)], transform={"position": list(PICTURE_AT) + [0.3]})
    pieces = []
    for i, (name, px, py, _) in enumerate(parts):
        tag = f"Tag{i + 1}"
        x, y = world_of(px, py)
        s.add(f"place-{name}", f"Place {name}", [sprite("gap", 2), {"type": "BoxCollider2D", "fields": {"_size": [1.4, 1.4], "_isTrigger": True}}],
              tag=tag, transform={"position": [x, y, 0.2]})
        pid = f"part-{name}"
        s.add(pid, f"Part {name}", [{"type": "ImagePart"}, {"type": "CircleCollider2D", "fields": {"_radius": 0.75}}],
              tag=tag, active=False, transform={"position": list(PIECE_AT) + [0]})
        s.add(f"{pid}-art", "Art", [sprite(f"{game}-{name}", 5), {"type": "Animator", "fields": {"_controller": "object"}},
                                    {"type": "MoveAnimation"}], parent=pid)
        pieces.append(pid)
    s.controller_fields["_imageParts"] = pieces
    s.controller_fields["_help"] = "hint"
    write_scene(s, game)


def fill_scene(game):
    _, _, holes = FILL[game]
    s = base_scene(game, "FillTheHolesController")
    s.add("picture", "Picture", [sprite(f"{game}-picture", 0)], transform={"position": list(PICTURE_AT) + [0.3]})
    pieces = []
    for i, (hx, hy) in enumerate(holes):
        tag = f"Tag{i + 1}"
        x, y = world_of(hx, hy)
        s.add(f"hole{i + 1}", f"Hole {i + 1}", [{"type": "CircleCollider2D", "fields": {"_radius": 0.6, "_isTrigger": True}}],
              tag=tag, transform={"position": [x, y, 0.2]})
        s.add(f"hole{i + 1}-cover", "Cover", [sprite("cover", 2)], parent=f"hole{i + 1}")
        pid = f"circle{i + 1}"
        s.add(pid, f"Circle {i + 1}", [{"type": "ImageCircle", "fields": {"_particles": f"{pid}-sparkles"}},
                                       {"type": "CircleCollider2D", "fields": {"_radius": 0.75}}],
              tag=tag, active=False, transform={"position": list(PIECE_AT) + [0]})
        s.add(f"{pid}-art", "Art", [sprite(f"{game}-disc{i + 1}", 5)], parent=pid)
        s.add(f"{pid}-sparkles", "Sparkles", [sparkles()], parent=pid, transform={"position": [0, 0, -0.3]})
        pieces.append(pid)
    s.controller_fields["_imageParts"] = pieces
    s.controller_fields["_help"] = "hint"
    # Scenery that waits still until the picture is whole: kelp by the sides, fish above.
    for i, x in enumerate((-4.45, 4.45)):
        s.add(f"kelp{i}", "Kelp", [sprite("kelp", 1), {"type": "Animator", "fields": {"_controller": "object"}},
                                   {"type": "MoveAnimation"}], transform={"position": [x, -1.9, 0.25]})
    for i, (x, y, direction) in enumerate(((-3.2, 3.35, 1), (2.6, -1.75, 0))):
        s.add(f"swimmer{i}", "Fish", [sprite("fish", 8), {"type": "MoveLeftOrRight", "enabled": False, "fields": {
            "_direction": direction, "_speed": 1.6}}],
              transform={"position": [x, y, 0.1], "scale": [-0.7 if direction else 0.7, 0.7]})
    # Friends who cheer once it is whole, and when touched after.
    for i, (name, x) in enumerate((("friend-crab", -3.4), ("friend-octopus", 3.4), ("friend-starfish", -2.0))):
        if i == 2 and game in ("FillTheHolesAtlantid", "FillTheHolesBoat"):
            continue
        s.add(f"friend{i}", "Friend", [{"type": "CircleCollider2D", "fields": {"_radius": 0.6}}, {"type": "GameCharacter"},
                                       {"type": "Animator", "fields": {"_controller": "object"}}],
              transform={"position": [x, -2.85, 0.1]})
        s.add(f"friend{i}-art", "Art", [sprite(name, 6)], parent=f"friend{i}")
    write_scene(s, game)


def numbers_scene():
    game = "PlaceTheNumbers"
    s = base_scene(game, "PlaceTheNumbersController")
    s.add("shelf", "Shelf", [sprite("shelf", 0)], transform={"position": [0, 1.45, 0.4]})
    s.add("numbers", "Numbers", [], transform={"position": [0, 0, 0]})
    templates = []
    for d in range(10):
        row, col = divmod(d, 5)
        x, y = -3.4 + 1.7 * col, 2.35 - 1.9 * row
        tag = f"Tag{d + 1}"
        s.add(f"box{d}", f"Box {d}", [sprite(f"box{d}", 2), {"type": "BoxCollider2D", "fields": {"_size": [1.1, 1.1], "_isTrigger": True}}],
              tag=tag, transform={"position": [x, y, 0.2]})
        nid = f"number{d}"
        s.add(nid, f"Number {d}", [{"type": "Number", "fields": {"_particles": f"{nid}-sparkles", "_animator": f"{nid}-art",
                                                                 "_onGoalAudio": 56 + d}},
                                   {"type": "CircleCollider2D", "fields": {"_radius": 0.6}}],
              tag=tag, template=True, transform={"position": list(PIECE_AT) + [0]})
        s.add(f"{nid}-art", "Art", [sprite(f"digit{d}", 5), {"type": "Animator", "fields": {"_controller": "object"}}], parent=nid)
        s.add(f"{nid}-sparkles", "Sparkles", [sparkles(40, DIGIT_COLOURS[d])], parent=nid, transform={"position": [0, 0, -0.3]})
        templates.append(nid)
    s.controller_fields["_numbersTemplates"] = templates
    s.controller_fields["_parent"] = "numbers"
    write_scene(s, game)


# --- introductions ------------------------------------------------------------------------------------------
INTROS = {
    "en": {"complete": "Finish the picture of {what}! Drag each missing piece to its dotted place.",
           "fill": "Fill the holes in the picture of {what}! Drag each round piece onto its hole.",
           "numbers": "Put each number in its box! Drag the number onto the box that shows it."},
    "fr": {"complete": "Termine l'image {what} ! Fais glisser chaque morceau à sa place en pointillés.",
           "fill": "Bouche les trous de l'image {what} ! Fais glisser chaque rond sur son trou.",
           "numbers": "Range chaque chiffre dans sa boîte ! Fais glisser le chiffre sur la boîte qui le montre."},
    "es": {"complete": "¡Termina el dibujo {what}! Arrastra cada pieza que falta a su sitio punteado.",
           "fill": "¡Tapa los agujeros del dibujo {what}! Arrastra cada pieza redonda a su agujero.",
           "numbers": "¡Pon cada número en su caja! Arrastra el número a la caja que lo muestra."},
    "de": {"complete": "Mach das Bild {what} fertig! Zieh jedes fehlende Teil an seinen gestrichelten Platz.",
           "fill": "Füll die Löcher im Bild {what}! Zieh jedes runde Teil auf sein Loch.",
           "numbers": "Leg jede Zahl in ihre Kiste! Zieh die Zahl auf die Kiste, die sie zeigt."},
}
WHAT = {
    "Sea": {"en": "the sea", "fr": "de la mer", "es": "del mar", "de": "vom Meer"},
    "Sun": {"en": "the sun", "fr": "du soleil", "es": "del sol", "de": "von der Sonne"},
    "Atlantid": {"en": "Atlantis", "fr": "de l'Atlantide", "es": "de la Atlántida", "de": "von Atlantis"},
    "Boat": {"en": "the boat", "fr": "du bateau", "es": "del barco", "de": "vom Boot"},
    "Shrimp": {"en": "the shrimp", "fr": "de la crevette", "es": "de la gamba", "de": "von der Garnele"},
    "Wreck": {"en": "the wreck", "fr": "de l'épave", "es": "del barco hundido", "de": "vom Wrack"},
}


def intro_sentence(code, game):
    if game == "PlaceTheNumbers":
        return INTROS[code]["numbers"]
    kind, subject = ("complete", game[len("CompleteImage"):]) if game.startswith("CompleteImage") else \
        ("fill", game[len("FillTheHoles"):])
    return INTROS[code][kind].format(what=WHAT[subject][code])


GAMES = list(COMPLETE) + list(FILL) + ["PlaceTheNumbers"]


def write_strings():
    def change(code, tables):
        voices = tables.setdefault("Voices", {})
        for game in GAMES:
            voices[f"{game}Intro"] = intro_sentence(code, game)
    scenegen.update_strings(change)


def write_scenes():
    for game in COMPLETE:
        complete_scene(game)
    for game in FILL:
        fill_scene(game)
    numbers_scene()


if __name__ == "__main__":
    write_art()
    write_scenes()
    write_strings()
