#!/usr/bin/env python3
"""Draws the feeding games' art (assets/sprites/feedanimals/), writes their animations (assets/animations/
crab.json, fish.json, worm.json and their clips), their two scenes (assets/scenes/FeedTheCrab.json,
FeedTheFish.json) and their spoken introductions (the "Voices" string table of every language). Rerun after
changing any of them.

Art: 100 viewBox units per world unit, each picture centred on its pivot."""
import json
import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[4] / "tools" / "scenegen"))
import scenegen  # noqa: E402
from scenegen import ANIMATIONS, ASSETS, SCENES, Scene, update_strings, write_json  # noqa: E402

SPRITES = ASSETS / "sprites" / "feedanimals"
INK = "#5A2340"
GAMES = ["FeedTheCrab", "FeedTheFish"]
CRAB_Y = -2.6
INTROS = {
    "FeedTheCrab": {"en": "Touch the sand to walk the crab to the worm!",
                    "fr": "Touche le sable pour amener le crabe jusqu'au ver !",
                    "es": "¡Toca la arena para llevar al cangrejo hasta el gusano!",
                    "de": "Tippe auf den Sand und führe die Krabbe zum Wurm!"},
    "FeedTheFish": {"en": "Touch the water to lead the fish to the worm!",
                    "fr": "Touche l'eau pour guider le poisson jusqu'au ver !",
                    "es": "¡Toca el agua para guiar al pez hasta el gusano!",
                    "de": "Tippe ins Wasser und führe den Fisch zum Wurm!"},
}


def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}">'
            f'<defs>{defs}</defs>{body}</svg>\n')


def radial(id_, inner, outer, cx="40%", cy="35%"):
    return (f'<radialGradient id="{id_}" cx="{cx}" cy="{cy}" r="75%"><stop offset="0%" stop-color="{inner}"/>'
            f'<stop offset="100%" stop-color="{outer}"/></radialGradient>')


def linear(id_, top, bottom):
    return (f'<linearGradient id="{id_}" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="{top}"/>'
            f'<stop offset="100%" stop-color="{bottom}"/></linearGradient>')


# --- the crab: 260 x 220, a side-step cycle of three leg poses -----------------------------------------

def crab_svg(step):
    legs = ""
    for side in (-1, 1):
        for i in range(3):
            phase = (step + i + (0 if side < 0 else 1)) % 3
            lift = [0, -10, 6][phase]
            x0 = 130 + side * (40 + i * 14)
            x1 = 130 + side * (78 + i * 16)
            y0, y1 = 150 + i * 6, 196 + lift
            legs += (f'<path d="M{x0} {y0} Q{(x0 + x1) / 2 + side * 8} {y0 - 4 + lift} {x1} {y1}" fill="none" '
                     f'stroke="{INK}" stroke-width="16" stroke-linecap="round"/>'
                     f'<path d="M{x0} {y0} Q{(x0 + x1) / 2 + side * 8} {y0 - 4 + lift} {x1} {y1}" fill="none" '
                     f'stroke="#FF7A45" stroke-width="8" stroke-linecap="round"/>')
    claws = ""
    for side in (-1, 1):
        cx = 130 + side * 100
        arm = (f'<path d="M{130 + side * 60} 130 Q{130 + side * 96} 118 {cx} 92" fill="none" stroke="{INK}" '
               f'stroke-width="20" stroke-linecap="round"/><path d="M{130 + side * 60} 130 Q{130 + side * 96} 118 '
               f'{cx} 92" fill="none" stroke="#FF6B3D" stroke-width="11" stroke-linecap="round"/>')
        pincer = (f'<path d="M{cx - 26} 86 C{cx - 30} 50 {cx + 4} 30 {cx + 22} 44 L{cx + 2} 66 L{cx + 30} 70 '
                  f'C{cx + 26} 96 {cx - 6} 108 {cx - 26} 86 Z" fill="url(#shell)" stroke="{INK}" stroke-width="7" '
                  f'stroke-linejoin="round" transform="translate({cx} 72) scale({side} 1) translate({-cx} -72)"/>')
        claws += arm + pincer
    stalks = ""
    for side in (-1, 1):
        x = 130 + side * 24
        stalks += (f'<path d="M{x} 104 L{x + side * 6} 62" stroke="{INK}" stroke-width="12" stroke-linecap="round"/>'
                   f'<path d="M{x} 104 L{x + side * 6} 62" stroke="#FF7A45" stroke-width="5" stroke-linecap="round"/>'
                   f'<circle cx="{x + side * 6}" cy="52" r="17" fill="#FFFFFF" stroke="{INK}" stroke-width="6"/>'
                   f'<circle cx="{x + side * 8}" cy="54" r="8" fill="#2B1030"/>'
                   f'<circle cx="{x + side * 5}" cy="50" r="3" fill="#FFFFFF"/>')
    body = (f'<ellipse cx="130" cy="150" rx="74" ry="50" fill="url(#shell)" stroke="{INK}" stroke-width="8"/>'
            f'<ellipse cx="112" cy="132" rx="26" ry="12" fill="#FFFFFF" fill-opacity="0.35"/>'
            f'<path d="M108 162 Q130 178 152 162" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
            f'<circle cx="94" cy="158" r="8" fill="#FF9EA8" fill-opacity="0.8"/>'
            f'<circle cx="166" cy="158" r="8" fill="#FF9EA8" fill-opacity="0.8"/>')
    return svg(260, 220, legs + claws + stalks + body, radial("shell", "#FFA270", "#E8492A"))


# --- the fish: 180 x 220, drawn nose up with its belly to the right; three tail beats ------------------

def fish_svg(beat):
    swing = [-16, 0, 16][beat]
    tail = (f'<path d="M90 168 C{70 + swing} 196 {54 + swing} 214 {60 + swing * 1.4} 216 L{120 + swing * 1.4} 216 '
            f'C{126 + swing} 214 {110 + swing} 196 90 168 Z" fill="url(#fin)" stroke="{INK}" stroke-width="7" '
            f'stroke-linejoin="round"/>')
    back_fin = (f'<path d="M34 92 C8 100 8 134 30 146 Z" fill="url(#fin)" stroke="{INK}" stroke-width="7" '
                f'stroke-linejoin="round"/>')
    body = (f'<ellipse cx="90" cy="104" rx="66" ry="76" fill="url(#scales)" stroke="{INK}" stroke-width="8"/>'
            f'<path d="M116 48 C150 74 156 132 124 166 C148 128 146 80 116 48 Z" fill="#FFF6C8" fill-opacity="0.9"/>'
            f'<ellipse cx="52" cy="108" rx="10" ry="22" fill="#FFFFFF" fill-opacity="0.4"/>'
            f'<path d="M70 124 Q86 112 102 124" fill="none" stroke="#E0A000" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M72 146 Q86 136 100 146" fill="none" stroke="#E0A000" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M112 112 C132 116 138 134 124 144 Z" fill="url(#fin)" stroke="{INK}" stroke-width="6" '
            f'stroke-linejoin="round"/>'
            # The eye on the back's side, so that swimming belly-down it looks ahead and up.
            f'<circle cx="72" cy="60" r="16" fill="#FFFFFF" stroke="{INK}" stroke-width="6"/>'
            f'<circle cx="72" cy="55" r="8" fill="#2B1030"/><circle cx="69" cy="52" r="3" fill="#FFFFFF"/>'
            f'<path d="M84 30 Q96 38 108 32" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
            f'<circle cx="104" cy="70" r="7" fill="#FF9EA8" fill-opacity="0.8"/>')
    return svg(180, 220, tail + back_fin + body,
               radial("scales", "#FFF07A", "#FFC21A") + radial("fin", "#FFB347", "#FF8A1F"))


# --- the worm: 120 x 60, two wriggles ------------------------------------------------------------------

def worm_svg(wriggle):
    amp = 9 if wriggle == 0 else -9
    pts = [(16 + i * 18, 30 + amp * math.sin(i * 1.1)) for i in range(6)]
    path = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts)
    hx, hy = pts[-1]
    rings = "".join(f'<path d="M{x:.1f} {y - 8:.1f} L{x:.1f} {y + 8:.1f}" stroke="#E0588E" stroke-width="3" '
                    f'stroke-linecap="round"/>' for x, y in pts[1:-1])
    return svg(120, 60,
               f'<path d="{path}" fill="none" stroke="{INK}" stroke-width="24" stroke-linecap="round" '
               f'stroke-linejoin="round"/><path d="{path}" fill="none" stroke="#FF8DB8" stroke-width="15" '
               f'stroke-linecap="round" stroke-linejoin="round"/>{rings}'
               f'<circle cx="{hx + 2:.1f}" cy="{hy - 3:.1f}" r="4" fill="#2B1030"/>'
               f'<circle cx="{hx - 8:.1f}" cy="{hy + 2:.1f}" r="3" fill="#FF5E8E" fill-opacity="0.8"/>')


# --- backgrounds: 2800 x 1200 (wider than 21:9 at the game's camera) ----------------------------------

def beach_svg():
    waves = "".join(f'<path d="M{x} 420 q60 -30 120 0 t120 0" fill="none" stroke="#FFFFFF" stroke-opacity="0.25" '
                    f'stroke-width="10" stroke-linecap="round"/>' for x in range(80, 2800, 420))
    shells = "".join(f'<path d="M{x} {y} a22 22 0 0 1 44 0 Z" fill="#FFD1C1" stroke="{INK}" stroke-width="5"/>'
                     for x, y in [(260, 1080), (900, 1130), (1500, 1060), (2100, 1120), (2560, 1070)])
    stones = "".join(f'<ellipse cx="{x}" cy="{y}" rx="34" ry="18" fill="#D9B98A"/>'
                     for x, y in [(520, 1010), (1240, 1150), (1820, 1000), (2400, 1160)])
    body = (f'<rect x="0" y="0" width="2800" height="1200" fill="url(#sea)"/>{waves}'
            f'<path d="M0 760 C500 700 900 800 1400 740 C1900 690 2300 790 2800 730 L2800 1200 L0 1200 Z" '
            f'fill="url(#sand)"/>{stones}{shells}')
    return svg(2800, 1200, body, linear("sea", "#7FD3F0", "#2F9FD6") + linear("sand", "#FBE3A8", "#EBC27A"))


def kelp_svg():
    kelp = ""
    for i, x in enumerate(range(120, 2800, 330)):
        h = 420 + (i * 137) % 300
        sway = 40 if i % 2 else -40
        kelp += (f'<path d="M{x} 1200 C{x + sway} {1200 - h / 3} {x - sway} {1200 - 2 * h / 3} {x + sway / 2} '
                 f'{1200 - h}" fill="none" stroke="#1E7F4F" stroke-width="34" stroke-linecap="round"/>'
                 f'<path d="M{x} 1200 C{x + sway} {1200 - h / 3} {x - sway} {1200 - 2 * h / 3} {x + sway / 2} '
                 f'{1200 - h}" fill="none" stroke="#3DBE6E" stroke-width="18" stroke-linecap="round"/>')
    bubbles = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" fill-opacity="0.18" stroke="#FFFFFF" '
                      f'stroke-opacity="0.4" stroke-width="4"/>'
                      for x, y, r in [(400, 300, 18), (430, 240, 10), (1300, 200, 22), (1900, 340, 14),
                                      (2300, 180, 20), (2330, 120, 9)])
    body = (f'<rect x="0" y="0" width="2800" height="1200" fill="url(#deep)"/>'
            f'<path d="M0 0 L300 0 L700 1200 L500 1200 Z M1100 0 L1350 0 L1650 1200 L1450 1200 Z" fill="#FFFFFF" '
            f'fill-opacity="0.06"/>{bubbles}{kelp}'
            f'<path d="M0 1100 C600 1060 1300 1140 2000 1090 C2400 1070 2600 1100 2800 1090 L2800 1200 L0 1200 Z" '
            f'fill="#E8C987"/>')
    return svg(2800, 1200, body, linear("deep", "#4FC3E8", "#1668A8"))


def score_svg():
    return svg(160, 160, f'<circle cx="80" cy="84" r="70" fill="#0B2440" fill-opacity="0.25"/>'
                         f'<circle cx="80" cy="78" r="70" fill="url(#b)" stroke="#C76A1B" stroke-width="8"/>',
               radial("b", "#FFFFFF", "#FFB84D", "35%", "30%"))


def write_art():
    SPRITES.mkdir(parents=True, exist_ok=True)
    files = {f"crab_walk{i}": crab_svg(i) for i in range(3)}
    files.update({f"fish_{i}": fish_svg(i) for i in range(3)})
    files.update({f"worm_{i}": worm_svg(i) for i in range(2)})
    files.update({"beach": beach_svg(), "kelp": kelp_svg(), "score": score_svg()})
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


def sand_svg():
    # In the card's own units, following its rounded corners.
    return svg(300, 300, '<path d="M10 222 C90 192 210 232 290 206 L290 232 A56 56 0 0 1 234 288 L66 288 '
                         'A56 56 0 0 1 10 232 Z" fill="url(#tsand)"/>', linear("tsand", "#FBE3A8", "#EBC27A"))


# --- animations ------------------------------------------------------------------------------------

def frames_clip(comment, sprites, step, bob=0.0):
    keys = [{"time": round(i * step, 3), "value": f"feedanimals/{s}"} for i, s in enumerate(sprites)]
    length = round(len(sprites) * step, 3)
    tracks = [{"target": "Sprite", "property": "sprite", "keys": keys}]
    if bob:
        tracks.append({"target": "Sprite", "property": "position", "keys": [
            {"time": 0, "value": [0, 0]}, {"time": length / 2, "value": [0, bob]}, {"time": length, "value": [0, 0]}]})
    return {"comment": comment, "length": length, "loop": True, "tracks": tracks}


def moving_controller(comment, flag, state, clip):
    return {"comment": comment, "parameters": [{"name": flag, "type": "bool"}], "defaultState": "Idle",
            "states": [{"name": "Idle"}, {"name": state, "clip": clip}],
            "transitions": [{"from": "Idle", "to": state, "bool": flag, "value": True},
                            {"from": state, "to": "Idle", "bool": flag, "value": False}]}


def write_animations():
    clips = ANIMATIONS / "clips"
    write_json(clips / "crab-walk.json", frames_clip("The crab's side-step: three leg poses.",
                                                     ["crab_walk0", "crab_walk1", "crab_walk2", "crab_walk1"],
                                                     0.1, 0.06))
    write_json(clips / "fish-swim.json", frames_clip("The fish's tail beat.", ["fish_0", "fish_1", "fish_2", "fish_1"],
                                                     0.12))
    write_json(clips / "worm-wriggle.json", frames_clip("The worm wriggles.", ["worm_0", "worm_1"], 0.25))
    write_json(ANIMATIONS / "crab.json",
               moving_controller("The crab: walks sideways while \"Walking\" is on.", "Walking", "Walking", "crab-walk"))
    write_json(ANIMATIONS / "fish.json",
               moving_controller("The fish: beats its tail while \"Swimming\" is on.", "Swimming", "Swimming",
                                 "fish-swim"))
    write_json(ANIMATIONS / "worm.json", {"comment": "A worm: wriggles all the time.", "parameters": [],
                                          "defaultState": "Wriggle",
                                          "states": [{"name": "Wriggle", "clip": "worm-wriggle"}], "transitions": []})


# --- scenes ----------------------------------------------------------------------------------------

def scene(game):
    crab = game == "FeedTheCrab"
    fields = {"EnemiesTemplates": "worm", "_crab" if crab else "_fish": "animal"}
    # The worms' area and the animal at its edges (the crab walks to x = 6, the fish swims anywhere the
    # child touches): the camera keeps it whole and clear of the corner buttons on every screen.
    area = (-7.2, CRAB_Y - 1.2, 7.2, 1.5) if crab else (-6.8, -3.3, 6.8, 3.6)
    s = scenegen.game_scene("FeedTheCrabController" if crab else "FeedTheFishController", fields, goal=10,
                            score_sprite="feedanimals/score", player="FeedAnimalsPlayer",
                            introduction=f"voices/{game}Intro", hint_kind="StaticHelp", area=area,
                            background="feedanimals/beach" if crab else "feedanimals/kelp",
                            background_scale=[scenegen.backdrop_scale(28, 12, area)] * 2)
    kind = "Crab" if crab else "Fish"
    collider = ({"type": "BoxCollider2D", "fields": {"_size": [2.0, 1.6], "_isTrigger": True}} if crab else
                {"type": "CircleCollider2D", "fields": {"_radius": 0.75, "_isTrigger": True}})
    s.add("animal", kind, [{"type": kind, "fields": {"_gameController": "game", "_particles": "animal-sparkles"}},
                           collider, {"type": "Animator", "fields": {"_controller": "crab" if crab else "fish"}}],
          tag="Player", transform={"position": [0, CRAB_Y if crab else -1.0, 0]})
    s.add("animal-sprite", "Sprite", [{"type": "SpriteRenderer", "fields": {
        "_sprite": "feedanimals/crab_walk0" if crab else "feedanimals/fish_1", "_sortingOrder": 10}}],
        parent="animal")
    s.add("animal-sparkles", "Sparkles", [scenegen.particles(40, "#FFF3A0", 0.9, 3.2, 0.2, 0.7, 0.3, gravity=1.5)],
          parent="animal", transform={"position": [0, 0, -0.1]})
    worm_components = [{"type": "BoxCollider2D", "fields": {"_size": [1.0, 0.5], "_isTrigger": True}},
                       {"type": "Animator", "fields": {"_controller": "worm"}}]
    if crab:
        worm_components.insert(0, {"type": "FallingWorm"})
    s.add("worm", "Worm", worm_components, tag="Enemy")
    s.find("worm")["template"] = True
    s.add("worm-sprite", "Sprite", [{"type": "SpriteRenderer", "fields": {"_sprite": "feedanimals/worm_0",
                                                                          "_sortingOrder": 8}}], parent="worm")
    s.write(SCENES / f"{game}.json")


def write_intros():
    def change(code, tables):
        for game, sentences in INTROS.items():
            tables["Voices"][f"{game}Intro"] = sentences[code]
    update_strings(change)


if __name__ == "__main__":
    write_art()
    write_tiles({
        "FeedTheCrab": tile_svg("#BEEDF4", "#6FD9E8", [(sand_svg(), 0, 0, 1, ""),
                                                       (crab_svg(1), 40, 92, 0.8, ""),
                                                       (worm_svg(0), 190, 60, 0.7, "")]),
        # The fish swims to the right: nose up turned a quarter clockwise, so its belly is down.
        "FeedTheFish": tile_svg("#9FE3F5", "#3FA9DC", [(worm_svg(1), 200, 118, 0.65, ""),
                                                       (fish_svg(1), 210, 66, 0.8, "rotate(90)")]),
    })
    write_animations()
    for g in GAMES:
        scene(g)
    write_intros()
