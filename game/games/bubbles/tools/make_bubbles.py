#!/usr/bin/env python3
"""Draws the bubble game's art (assets/sprites/bubbles/), writes its animations (assets/animations/friend.json
and its clips), its scene (assets/scenes/ExplodeBubbles.json) and its spoken introduction (the "Voices" string
table of every language). Rerun after changing any of them.

Art: 100 viewBox units per world unit, each picture centred on its pivot."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[4] / "tools" / "scenegen"))
import scenegen  # noqa: E402
from scenegen import ANIMATIONS, ASSETS, SCENES, Scene, update_strings, write_json  # noqa: E402

SPRITES = ASSETS / "sprites" / "bubbles"
INK = "#5A2340"
GAME = "ExplodeBubbles"
INTRO = {"en": "Pop the bubbles with your finger!",
         "fr": "Éclate les bulles avec ton doigt !",
         "es": "¡Explota las burbujas con tu dedo!",
         "de": "Lass die Blasen mit dem Finger platzen!"}
# The friends rising among the bubbles: (id, sprite, scale).
FRIENDS = [("axolotl", "axolotl/axolotl", 0.42), ("jellyfish", "bubbles/jellyfish", 1.0),
           ("seahorse", "bubbles/seahorse", 1.0)]


def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}">'
            f'<defs>{defs}</defs>{body}</svg>\n')


def radial(id_, stops, cx="40%", cy="35%"):
    s = "".join(f'<stop offset="{o}%" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return f'<radialGradient id="{id_}" cx="{cx}" cy="{cy}" r="70%">{s}</radialGradient>'


GLASS = radial("glass", [(0, "#FFFFFF", 0.05), (70, "#BDEBFF", 0.25), (100, "#7FD0FF", 0.6)], "50%", "50%")


def bubble_body(c, r, width):
    return (f'<circle cx="{c}" cy="{c}" r="{r}" fill="url(#glass)" stroke="#E6F8FF" stroke-width="{width}" '
            f'stroke-opacity="0.95"/>'
            f'<path d="M{c - r * 0.62} {c - r * 0.18} A{r * 0.66} {r * 0.66} 0 0 1 {c - r * 0.12} {c - r * 0.64}" '
            f'fill="none" stroke="#FFFFFF" stroke-width="{width * 1.6}" stroke-linecap="round"/>'
            f'<circle cx="{c + r * 0.42} " cy="{c + r * 0.42}" r="{r * 0.08}" fill="#FFFFFF" fill-opacity="0.8"/>')


def bubble_svg(size):
    c = size / 2
    return svg(size, size, bubble_body(c, c - 6, max(4, size / 30)), GLASS)


def big_bubble_svg():
    inner = "".join(f'<g transform="translate({x} {y})">{bubble_body(0, r, 4)}</g>'
                    for x, y, r in [(78, 86, 26), (126, 104, 20), (96, 132, 17)])
    return svg(200, 200, bubble_body(100, 94, 6) + inner, GLASS)


def jellyfish_svg():
    tentacles = "".join(f'<path d="M{x} 110 C{x - 14} 140 {x + 14} 160 {x} 196" fill="none" stroke="#C58BFF" '
                        f'stroke-width="9" stroke-linecap="round"/>' for x in (52, 76, 100, 124, 148))
    body = (f'<path d="M20 112 C20 40 180 40 180 112 C160 124 140 104 120 118 C100 104 80 124 60 112 C44 124 32 104 20 '
            f'112 Z" fill="url(#jelly)" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>'
            f'<ellipse cx="66" cy="62" rx="18" ry="10" fill="#FFFFFF" fill-opacity="0.5"/>'
            f'<circle cx="78" cy="88" r="9" fill="#2B1030"/><circle cx="122" cy="88" r="9" fill="#2B1030"/>'
            f'<circle cx="75" cy="85" r="3" fill="#FFFFFF"/><circle cx="119" cy="85" r="3" fill="#FFFFFF"/>'
            f'<path d="M90 100 Q100 110 110 100" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>')
    return svg(200, 200, tentacles + body, radial("jelly", [(0, "#FCE3FF", 1), (100, "#D08CFF", 1)]))


def seahorse_svg():
    body = (f'<path d="M96 30 C140 24 156 64 132 84 C118 96 108 100 112 118 C116 140 148 150 138 178 '
            f'C130 198 100 196 98 178 C96 166 112 164 112 176" fill="none" stroke="{INK}" stroke-width="44" '
            f'stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="M96 30 C140 24 156 64 132 84 C118 96 108 100 112 118 C116 140 148 150 138 178 '
            f'C130 198 100 196 98 178 C96 166 112 164 112 176" fill="none" stroke="url(#horse)" stroke-width="30" '
            f'stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="M84 40 L46 52 L48 66 L86 60 Z" fill="#FFB347" stroke="{INK}" stroke-width="7" '
            f'stroke-linejoin="round"/>'
            f'<path d="M150 96 C176 96 180 124 160 130 Z" fill="#FFE08A" stroke="{INK}" stroke-width="6"/>'
            f'<circle cx="112" cy="46" r="9" fill="#2B1030"/><circle cx="109" cy="43" r="3" fill="#FFFFFF"/>'
            f'<path d="M100 14 L110 2 L118 16 L128 6 L132 22" fill="none" stroke="{INK}" stroke-width="6" '
            f'stroke-linejoin="round"/>')
    return svg(200, 200, body, radial("horse", [(0, "#FFE08A", 1), (100, "#FF9F2E", 1)]))


def score_svg():
    return svg(160, 160, '<circle cx="80" cy="84" r="70" fill="#0B2440" fill-opacity="0.25"/>'
                         '<circle cx="80" cy="78" r="70" fill="url(#b)" stroke="#2F86C7" stroke-width="8"/>',
               radial("b", [(0, "#FFFFFF", 1), (100, "#9EDCFF", 1)], "35%", "30%"))


def write_art():
    SPRITES.mkdir(parents=True, exist_ok=True)
    files = {"big_bubble": big_bubble_svg(), "little_bubble": bubble_svg(80), "jellyfish": jellyfish_svg(),
             "seahorse": seahorse_svg(), "score": score_svg()}
    for name, text in files.items():
        (SPRITES / f"{name}.svg").write_text(text)


# --- menu tiles: 300 x 300, the card of every tile with the game's own picture on it -------------------

def parts(text):
    """The definitions and the drawing of one of the pictures above."""
    defs = text[text.index("<defs>") + 6:text.index("</defs>")]
    body = text[text.index("</defs>") + 7:text.rindex("</svg>")]
    return defs, body


def tile_svg(top, bottom, layers):
    """The tile card (shadow, water, outline) with `layers`: (picture text, x, y, scale, extra transform)."""
    defs = (f'<linearGradient id="tilebg" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')
    body = ('<rect x="10" y="14" width="280" height="280" rx="56" fill="#42828B"/>'
            '<rect x="10" y="8" width="280" height="280" rx="56" fill="url(#tilebg)"/>')
    for text, x, y, scale, extra in layers:
        d, b = parts(text)
        defs += d
        body += f'<g transform="translate({x} {y}) scale({scale}) {extra}">{b}</g>'
    body += (f'<rect x="10" y="8" width="280" height="280" rx="56" fill="none" stroke="{INK}" stroke-width="8"/>'
             '<ellipse cx="150" cy="46" rx="100" ry="20" fill="#FFFFFF" opacity="0.3"/>')
    return svg(300, 300, body, defs)


def write_tiles(tiles):
    folder = ASSETS / "sprites" / "tiles" / "games"
    folder.mkdir(parents=True, exist_ok=True)
    for game, text in tiles.items():
        (folder / f"{game}.svg").write_text(text)


def write_animations():
    clips = ANIMATIONS / "clips"
    # Swayed sideways, not turned: a turned picture is a new rotated copy every frame in the software renderer.
    write_json(clips / "friend-float.json", {"comment": "A friend rising: a gentle sway from side to side.",
                                             "length": 2.0, "loop": True, "ease": "easeInOut", "tracks": [
        {"target": "Sprite", "property": "position", "keys": [
            {"time": 0, "value": [-0.12, 0]}, {"time": 1.0, "value": [0.12, 0]}, {"time": 2.0, "value": [-0.12, 0]}]}]})
    write_json(clips / "friend-cheer.json", {"comment": "A friend cheers: a hop and a spin.", "length": 0.8,
                                             "ease": "easeInOut", "tracks": [
        {"target": "Sprite", "property": "scale", "keys": [
            {"time": 0, "value": 1}, {"time": 0.15, "value": [1.25, 0.8]}, {"time": 0.35, "value": [0.9, 1.2]},
            {"time": 0.6, "value": 1.1}, {"time": 0.8, "value": 1}]},
        {"target": "Sprite", "property": "position", "keys": [
            {"time": 0.15, "value": [0, 0]}, {"time": 0.4, "value": [0, 0.7]}, {"time": 0.7, "value": [0, 0]}]},
        {"target": "Sprite", "property": "rotation", "keys": [
            {"time": 0.15, "value": 0}, {"time": 0.7, "value": 360}]}]})
    write_json(ANIMATIONS / "friend.json", {
        "comment": "A friend among the bubbles: sways while rising, cheers on \"Happy\".",
        "parameters": [{"name": "Happy", "type": "trigger"}], "defaultState": "Float",
        "states": [{"name": "Float", "clip": "friend-float"}, {"name": "Happy", "clip": "friend-cheer"}],
        "transitions": [{"from": "Float", "to": "Happy", "trigger": "Happy"},
                        {"from": "Happy", "to": "Happy", "trigger": "Happy"},
                        {"from": "Happy", "to": "Float", "atEnd": True}]})


def bubble(s, oid, name, kind, sprite, radius, fields):
    s.add(oid, name, [{"type": kind, "fields": dict(_bubbleSprite=f"{oid}-sprite", _bubbleParticles=f"{oid}-splash",
                                                    **fields)},
                      {"type": "CircleCollider2D", "fields": {"_radius": radius}}],
          transform={"position": [0, -9, 0]})
    s.find(oid)["template"] = True
    s.add(f"{oid}-sprite", "Sprite", [{"type": "SpriteRenderer", "fields": {"_sprite": sprite, "_sortingOrder": 10}}],
          parent=oid)
    s.add(f"{oid}-splash", "Splash", [scenegen.particles(24, "#9EDCFF", 0.6, 3.5, 0.16, 0.5, 0.2, gravity=2.0,
                                                         order=31)],
          parent=oid, transform={"position": [0, 0, -0.05]})


def scene():
    # Where the bubbles start (x within 6, a bubble's radius more) and the band a child taps them in.
    area = (-7.0, -3.0, 7.0, 3.0)
    s = scenegen.game_scene("ExplodeBubblesController", {"_bubbleTemplate": "bubble"}, goal=10,
                            score_sprite="bubbles/score", player=None, introduction=f"voices/{GAME}Intro",
                            hint_kind=None, area=area, background_scale=[scenegen.backdrop_scale(18, 10, area)] * 2)
    bubble(s, "bubble", "BigBubble", "BigBubble", "bubbles/big_bubble", 0.95, {"_littleBubbleTemplate": "little"})
    bubble(s, "little", "LittleBubble", "ExplodeBubblesBubble", "bubbles/little_bubble", 0.42, {})
    for fid, sprite, scale in FRIENDS:
        # In front of the bubbles: a friend covers the bubble behind it.
        s.add(fid, fid.capitalize(), [{"type": "BubbleCharacter"},
                                      {"type": "CircleCollider2D", "fields": {"_radius": 0.8}},
                                      {"type": "Animator", "fields": {"_controller": "friend"}}],
              transform={"position": [0, -9, -0.2]})
        s.add(f"{fid}-sprite", "Sprite", [{"type": "SpriteRenderer", "fields": {"_sprite": sprite,
                                                                                "_sortingOrder": 12}}],
              parent=fid, transform={"scale": [scale, scale]})
    s.write(SCENES / f"{GAME}.json")


def write_intro():
    update_strings(lambda code, tables: tables["Voices"].__setitem__(f"{GAME}Intro", INTRO[code]))


if __name__ == "__main__":
    write_art()
    write_tiles({"ExplodeBubbles": tile_svg("#BEDFFF", "#6FB8FF", [
        (big_bubble_svg(), 40, 40, 0.95, ""), (bubble_svg(80), 200, 170, 0.9, ""),
        (bubble_svg(80), 210, 60, 0.5, ""), (jellyfish_svg(), 160, 170, 0.55, "")])})
    write_animations()
    scene()
    write_intro()
