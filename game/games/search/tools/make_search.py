#!/usr/bin/env python3
"""Draws the search games' art (assets/sprites/search/), writes their animations (assets/animations/search-*),
their three scenes (assets/scenes/HideNSeekAtlantid.json, HideNSeekSun.json, EasterEggsHunt.json), their menu
tiles and their spoken introductions (the "Voices" string table of every language). Rerun after changing any
of them:

    python3 game/games/search/tools/make_search.py

Art: 100 viewBox units per world unit, each picture centred on its pivot."""
import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[4] / "tools" / "scenegen"))
import scenegen  # noqa: E402
from scenegen import ANIMATIONS, ASSETS, SCENES, update_strings, write_json  # noqa: E402

SPRITES = ASSETS / "sprites" / "search"
INK = "#5A2340"
HEADER = "written by game/games/search/tools/make_search.py"
INTROS = {
    "HideNSeekAtlantid": {"en": "Our friends are hiding in the sunken city! Move the magnifying glass to find them!",
                          "fr": "Nos amis se cachent dans la cité engloutie ! Déplace la loupe pour les trouver !",
                          "es": "¡Nuestros amigos se esconden en la ciudad hundida! ¡Mueve la lupa para "
                                "encontrarlos!",
                          "de": "Unsere Freunde verstecken sich in der versunkenen Stadt! Bewege die Lupe und "
                                "finde sie!"},
    "HideNSeekSun": {"en": "Our friends are hiding in the sunny sea! Move the magnifying glass to find them!",
                     "fr": "Nos amis se cachent dans la mer ensoleillée ! Déplace la loupe pour les trouver !",
                     "es": "¡Nuestros amigos se esconden en el mar soleado! ¡Mueve la lupa para encontrarlos!",
                     "de": "Unsere Freunde verstecken sich im sonnigen Meer! Bewege die Lupe und finde sie!"},
    "EasterEggsHunt": {"en": "Eggs are hidden in the sea grass and the rocks! Touch each egg to put it in the "
                             "basket!",
                       "fr": "Des œufs sont cachés dans les herbes et les rochers ! Touche chaque œuf pour le "
                             "mettre dans le panier !",
                       "es": "¡Hay huevos escondidos entre las algas y las rocas! ¡Toca cada huevo para ponerlo "
                             "en la cesta!",
                       "de": "Im Seegras und zwischen den Felsen sind Eier versteckt! Tippe jedes Ei an und leg "
                             "es in den Korb!"},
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


def eyes(cx, cy, gap=22, r=13):
    out = ""
    for x in (cx - gap, cx + gap):
        out += (f'<circle cx="{x}" cy="{cy}" r="{r}" fill="#FFFFFF" stroke="{INK}" stroke-width="5"/>'
                f'<circle cx="{x + 2}" cy="{cy + 2}" r="{r * 0.5:.1f}" fill="#2B1030"/>'
                f'<circle cx="{x - 2}" cy="{cy - 3}" r="{r * 0.22:.1f}" fill="#FFFFFF"/>')
    return out


def smile(cx, cy, w=20):
    return (f'<path d="M{cx - w} {cy} Q{cx} {cy + w * 0.8} {cx + w} {cy}" fill="none" stroke="{INK}" '
            f'stroke-width="6" stroke-linecap="round"/>'
            f'<circle cx="{cx - w - 16}" cy="{cy - 4}" r="8" fill="#FF9EA8" fill-opacity="0.8"/>'
            f'<circle cx="{cx + w + 16}" cy="{cy - 4}" r="8" fill="#FF9EA8" fill-opacity="0.8"/>')


# --- the friends: 180 x 180 ------------------------------------------------------------------------

def selka_svg():
    # A little seal: grey-blue, whiskers, two flippers.
    body = (f'<path d="M30 150 C20 90 50 40 92 40 C136 40 160 84 152 150 Z" fill="url(#f)" stroke="{INK}" '
            f'stroke-width="8" stroke-linejoin="round"/>'
            f'<path d="M34 132 C10 138 8 160 30 162 Z M148 132 C172 138 174 160 150 162 Z" fill="#7E9BC4" '
            f'stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
            f'<ellipse cx="92" cy="112" rx="22" ry="14" fill="#DCE6F5"/>'
            f'<ellipse cx="92" cy="104" rx="8" ry="6" fill="#2B1030"/>'
            f'<path d="M64 112 L40 106 M64 118 L40 122 M120 112 L144 106 M120 118 L144 122" stroke="{INK}" '
            f'stroke-width="3" stroke-linecap="round"/>' + eyes(92, 78) + smile(92, 120, 10))
    return svg(180, 180, body, radial("f", "#C8D8F0", "#7E9BC4"))


def lunea_svg():
    # A moon jellyfish: a lilac dome, a crescent, wavy tentacles.
    tentacles = "".join(f'<path d="M{x} 112 q-10 18 0 32 t0 30" fill="none" stroke="#B48AE0" stroke-width="8" '
                        f'stroke-linecap="round"/>' for x in (50, 74, 98, 122, 146))
    body = (tentacles + f'<path d="M24 116 C24 46 60 20 98 20 C136 20 172 46 172 116 Q98 132 24 116 Z" '
            f'fill="url(#f)" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>'
            f'<path d="M128 36 a18 18 0 1 0 14 30 a14 14 0 1 1 -14 -30 Z" fill="#FFF3A8"/>'
            + eyes(98, 70) + smile(98, 96, 12))
    return svg(180, 180, body, radial("f", "#F0DAFF", "#B48AE0"))


def quivelle_svg():
    # A little octopus with curled arms.
    arms = "".join(f'<path d="M{x} 120 C{x + d * 6} 150 {x + d * 26} 160 {x + d * 20} 172" fill="none" '
                   f'stroke="{INK}" stroke-width="20" stroke-linecap="round"/>'
                   f'<path d="M{x} 120 C{x + d * 6} 150 {x + d * 26} 160 {x + d * 20} 172" fill="none" '
                   f'stroke="#FF8F5A" stroke-width="10" stroke-linecap="round"/>'
                   for x, d in ((44, -1), (72, -1), (108, 1), (136, 1)))
    body = (arms + f'<ellipse cx="90" cy="80" rx="62" ry="62" fill="url(#f)" stroke="{INK}" stroke-width="8"/>'
            f'<circle cx="60" cy="44" r="8" fill="#FFFFFF" fill-opacity="0.5"/>' + eyes(90, 80) + smile(90, 106, 12))
    return svg(180, 180, body, radial("f", "#FFC29A", "#FF7A3D"))


def vantuko_svg():
    # A young turtle: a green shell with plates, head and flippers.
    body = (f'<ellipse cx="90" cy="46" rx="34" ry="30" fill="#9BE08A" stroke="{INK}" stroke-width="7"/>'
            + eyes(90, 44, 14, 10) + f'<path d="M80 60 Q90 68 100 60" fill="none" stroke="{INK}" stroke-width="5" '
            f'stroke-linecap="round"/>'
            f'<path d="M26 120 C8 110 8 96 30 100 Z M154 120 C172 110 172 96 150 100 Z M44 160 L30 174 L58 170 Z '
            f'M136 160 L150 174 L122 170 Z" fill="#9BE08A" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
            f'<ellipse cx="90" cy="126" rx="68" ry="48" fill="url(#f)" stroke="{INK}" stroke-width="8"/>'
            f'<path d="M90 84 L112 104 L104 132 L76 132 L68 104 Z" fill="none" stroke="#2F7D3A" stroke-width="6" '
            f'stroke-linejoin="round"/><path d="M68 104 L36 112 M112 104 L144 112 M76 132 L56 160 M104 132 '
            f'L124 160" stroke="#2F7D3A" stroke-width="6" stroke-linecap="round"/>')
    return svg(180, 180, body, radial("f", "#7FD36E", "#3C9A47"))


def puffaldo_svg():
    # A pufferfish: round, yellow, with spikes and a small tail.
    spikes = ""
    for i in range(14):
        a = i * 2 * math.pi / 14
        x0, y0 = 90 + 60 * math.cos(a), 92 + 60 * math.sin(a)
        x1, y1 = 90 + 78 * math.cos(a), 92 + 78 * math.sin(a)
        spikes += f'<path d="M{x0:.1f} {y0:.1f} L{x1:.1f} {y1:.1f}" stroke="{INK}" stroke-width="7" ' \
                  f'stroke-linecap="round"/>'
    body = (spikes + f'<circle cx="90" cy="92" r="64" fill="url(#f)" stroke="{INK}" stroke-width="8"/>'
            f'<path d="M60 120 Q90 150 120 120 Q90 136 60 120 Z" fill="#FFF6C8"/>'
            + eyes(90, 80) + f'<ellipse cx="90" cy="112" rx="10" ry="8" fill="#C0392B" stroke="{INK}" '
            f'stroke-width="4"/>')
    return svg(180, 180, body, radial("f", "#FFF07A", "#FFB800"))


FRIENDS = [("selka", selka_svg), ("lunea", lunea_svg), ("quivelle", quivelle_svg), ("vantuko", vantuko_svg),
           ("puffaldo", puffaldo_svg), ("seahorse", None)]


def friend_sprite(name):
    # The seahorse is the bubble game's own.
    return "bubbles/seahorse" if name == "seahorse" else f"search/{name}"


# --- the covers: 260 x 300, standing on the bottom edge's middle ------------------------------------

STONE = ("#E9DFC8", "#B9A888")


def column_svg(broken=False):
    top = ('<path d="M62 70 L84 52 L104 66 L124 48 L146 64 L168 54 L196 70 Z" fill="url(#c)" stroke="{0}" '
           'stroke-width="8" stroke-linejoin="round"/>' if broken else
           '<rect x="44" y="34" width="172" height="36" rx="10" fill="url(#c)" stroke="{0}" stroke-width="8"/>'
           '<path d="M44 52 q-24 0 -20 22 M216 52 q24 0 20 22" fill="none" stroke="{0}" stroke-width="8" '
           'stroke-linecap="round"/>').format(INK)
    flutes = "".join(f'<path d="M{x} 80 L{x} 262" stroke="#A8977A" stroke-width="6"/>' for x in (96, 130, 164))
    body = (f'<rect x="68" y="66" width="124" height="200" fill="url(#c)" stroke="{INK}" stroke-width="8"/>'
            + flutes + top + f'<rect x="48" y="262" width="164" height="32" rx="8" fill="url(#c)" stroke="{INK}" '
            f'stroke-width="8"/><path d="M150 120 q14 30 -6 56 q18 20 2 46" fill="none" stroke="#3DBE6E" '
            f'stroke-width="10" stroke-linecap="round"/>')
    return svg(260, 300, body, linear("c", *STONE))


def arch_svg():
    body = (f'<path d="M20 294 L20 110 C20 40 240 40 240 110 L240 294 L186 294 L186 124 C186 84 74 84 74 124 '
            f'L74 294 Z" fill="url(#c)" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>'
            f'<path d="M74 124 C74 84 186 84 186 124 L186 294 L74 294 Z" fill="#1B4F7A" fill-opacity="0.55"/>'
            f'<path d="M110 50 L118 78 M150 50 L142 78 M44 160 L74 160 M186 160 L240 160 M20 230 L74 230 M186 '
            f'230 L240 230" stroke="#A8977A" stroke-width="6"/>'
            f'<path d="M34 294 q10 -40 24 0 M206 294 q10 -50 26 0" fill="#3DBE6E" stroke="{INK}" stroke-width="5"/>')
    return svg(260, 300, body, linear("c", *STONE))


def dome_window_svg():
    body = (f'<path d="M10 294 L10 150 C10 30 250 30 250 150 L250 294 Z" fill="url(#c)" stroke="{INK}" '
            f'stroke-width="8" stroke-linejoin="round"/>'
            f'<circle cx="130" cy="170" r="62" fill="#1B4F7A" stroke="{INK}" stroke-width="8"/>'
            f'<path d="M130 108 L130 232 M68 170 L192 170" stroke="#E9DFC8" stroke-width="10"/>'
            f'<circle cx="130" cy="170" r="62" fill="none" stroke="#D4C3A0" stroke-width="6"/>'
            f'<path d="M40 110 C70 60 190 60 220 110" fill="none" stroke="#A8977A" stroke-width="6"/>'
            f'<rect x="4" y="270" width="252" height="26" rx="6" fill="url(#c)" stroke="{INK}" stroke-width="7"/>')
    return svg(260, 300, body, linear("c", *STONE))


def amphora_svg():
    body = (f'<path d="M98 20 L162 20 L154 54 C230 84 232 200 170 260 L176 292 L84 292 L90 260 C28 200 30 84 106 '
            f'54 Z" fill="url(#a)" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>'
            f'<path d="M106 62 C60 60 40 90 70 118 M154 62 C200 60 220 90 190 118" fill="none" stroke="{INK}" '
            f'stroke-width="12" stroke-linecap="round"/>'
            f'<path d="M60 140 L200 140 M56 170 L204 170" stroke="#2B1030" stroke-width="8"/>'
            f'<path d="M80 140 l20 30 l20 -30 l20 30 l20 -30 l20 30" fill="none" stroke="#FFE3B5" stroke-width="5"/>'
            f'<ellipse cx="96" cy="110" rx="12" ry="26" fill="#FFFFFF" fill-opacity="0.3"/>')
    return svg(260, 300, body, radial("a", "#F4A06A", "#C45A2A"))


def statue_svg():
    body = (f'<rect x="50" y="210" width="160" height="84" rx="8" fill="url(#c)" stroke="{INK}" stroke-width="8"/>'
            f'<path d="M62 210 C62 150 198 150 198 210 Z" fill="url(#c)" stroke="{INK}" stroke-width="8"/>'
            f'<circle cx="130" cy="110" r="62" fill="url(#c)" stroke="{INK}" stroke-width="8"/>'
            f'<path d="M72 96 C70 40 190 40 188 96 C170 70 90 70 72 96 Z" fill="#CDBB96" stroke="{INK}" '
            f'stroke-width="6"/>'
            f'<path d="M104 112 q8 -8 16 0 M140 112 q8 -8 16 0" fill="none" stroke="{INK}" stroke-width="6" '
            f'stroke-linecap="round"/><path d="M112 142 Q130 154 148 142" fill="none" stroke="{INK}" '
            f'stroke-width="6" stroke-linecap="round"/>'
            f'<path d="M70 240 L190 240" stroke="#A8977A" stroke-width="6"/>')
    return svg(260, 300, body, linear("c", *STONE))


def rock_svg(tone=("#B7A9C9", "#7D6E96"), star=False):
    extra = ('<path d="M170 90 l10 22 l24 2 l-18 16 l6 24 l-22 -12 l-22 12 l6 -24 l-18 -16 l24 -2 Z" '
             f'fill="#FF8A5B" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>' if star else "")
    body = (f'<path d="M14 294 C4 200 40 120 100 90 C150 60 220 90 240 170 C252 220 250 260 246 294 Z" '
            f'fill="url(#r)" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>'
            f'<path d="M70 150 C90 130 120 124 140 130" fill="none" stroke="#FFFFFF" stroke-opacity="0.35" '
            f'stroke-width="10" stroke-linecap="round"/><circle cx="190" cy="230" r="10" fill="#6A5C82"/>'
            f'<circle cx="80" cy="250" r="7" fill="#6A5C82"/>' + extra)
    return svg(260, 300, body, radial("r", *tone))


def clam_svg():
    ribs = "".join(f'<path d="M130 286 L{130 + 110 * math.cos(a):.1f} {286 - 150 * math.sin(a):.1f}" '
                   f'stroke="#C86FA0" stroke-width="6"/>' for a in [math.pi * (i + 1) / 8 for i in range(7)])
    body = (f'<path d="M14 286 C14 110 60 60 130 60 C200 60 246 110 246 286 Z" fill="url(#s)" stroke="{INK}" '
            f'stroke-width="8" stroke-linejoin="round"/>' + ribs +
            f'<path d="M6 286 Q130 306 254 286" fill="none" stroke="{INK}" stroke-width="10" stroke-linecap="round"/>'
            f'<circle cx="98" cy="122" r="10" fill="#FFFFFF" fill-opacity="0.5"/>')
    return svg(260, 300, body, radial("s", "#FFD6EC", "#F08FC0"))


def kelp_cover_svg():
    blades = ""
    for i, (x, h, sway) in enumerate(((50, 250, 30), (90, 290, -26), (130, 270, 34), (170, 296, -30),
                                      (210, 240, 24))):
        d = f"M{x} 296 C{x + sway} {296 - h / 3:.0f} {x - sway} {296 - 2 * h / 3:.0f} {x + sway / 2:.0f} {296 - h}"
        blades += (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="40" stroke-linecap="round"/>'
                   f'<path d="{d}" fill="none" stroke="{["#3DBE6E", "#2FA35C"][i % 2]}" stroke-width="28" '
                   f'stroke-linecap="round"/>')
    return svg(260, 300, blades)


def castle_svg():
    body = (f'<path d="M20 294 L20 140 L44 140 L44 118 L68 118 L68 140 L92 140 L92 294 Z M168 294 L168 140 L192 140 '
            f'L192 118 L216 118 L216 140 L240 140 L240 294 Z" fill="url(#s)" stroke="{INK}" stroke-width="8" '
            f'stroke-linejoin="round"/>'
            f'<path d="M80 294 L80 90 L104 90 L104 66 L122 66 L122 90 L138 90 L138 66 L156 66 L156 90 L180 90 L180 '
            f'294 Z" fill="url(#s)" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>'
            f'<path d="M110 294 L110 240 C110 210 150 210 150 240 L150 294 Z" fill="#C99A4E" stroke="{INK}" '
            f'stroke-width="6"/><path d="M130 66 L130 24 L160 36 L130 46" fill="#FF6B6B" stroke="{INK}" '
            f'stroke-width="5" stroke-linejoin="round"/>'
            f'<circle cx="56" cy="190" r="9" fill="#C99A4E"/><circle cx="204" cy="190" r="9" fill="#C99A4E"/>')
    return svg(260, 300, body, linear("s", "#FBE3A8", "#E0B466"))


def coral_svg():
    def branch(x0, y0, x1, y1, w):
        return (f'<path d="M{x0} {y0} L{x1} {y1}" stroke="{INK}" stroke-width="{w + 12}" stroke-linecap="round"/>',
                f'<path d="M{x0} {y0} L{x1} {y1}" stroke="url(#k)" stroke-width="{w}" stroke-linecap="round"/>')
    segs = [(130, 290, 130, 150, 40), (130, 200, 60, 120, 30), (130, 190, 200, 100, 30), (60, 120, 40, 60, 22),
            (60, 120, 96, 60, 20), (200, 100, 226, 50, 20), (200, 100, 170, 44, 20), (130, 150, 130, 40, 26)]
    outs, ins = zip(*(branch(*s) for s in segs))
    return svg(260, 300, "".join(outs) + "".join(ins) + '<circle cx="140" cy="230" r="9" fill="#FFD1C1"/>',
               linear("k", "#FF9AA8", "#FF5E78"))


ATLANTID_COVERS = [("column", column_svg()), ("arch", arch_svg()), ("dome_window", dome_window_svg()),
                   ("amphora", amphora_svg()), ("statue", statue_svg()), ("column_broken", column_svg(True))]
SUN_COVERS = [("rock", rock_svg()), ("giant_clam", clam_svg()), ("kelp", kelp_cover_svg()),
              ("sand_castle", castle_svg()), ("coral", coral_svg()), ("rock_star", rock_svg(("#D8C0A0", "#A0825C"),
                                                                                           True))]


# --- the magnifying glass: 200 x 200, the lens centred on the pivot ---------------------------------

def glass_svg():
    body = (f'<path d="M136 136 L186 186" stroke="{INK}" stroke-width="34" stroke-linecap="round"/>'
            f'<path d="M136 136 L186 186" stroke="#C46A2A" stroke-width="20" stroke-linecap="round"/>'
            f'<circle cx="100" cy="100" r="62" fill="#CFF3FF" fill-opacity="0.45" stroke="{INK}" stroke-width="26"/>'
            f'<circle cx="100" cy="100" r="62" fill="none" stroke="#FFC93D" stroke-width="14"/>'
            f'<path d="M68 80 C76 64 92 56 108 56" fill="none" stroke="#FFFFFF" stroke-width="10" '
            f'stroke-linecap="round" stroke-opacity="0.8"/>')
    # The picture is 300 wide so that the lens (at 100, 100) sits on the centre: pad left and top.
    return svg(300, 300, f'<g transform="translate(50 50)">{body}</g>')


def counter_svg(friend):
    """The counter's picture: a bubble with a friend peeking at its top right; the number sits in it."""
    defs, inner = parts(friend)
    return svg(160, 160, f'<circle cx="72" cy="88" r="64" fill="#0B2440" fill-opacity="0.25"/>'
                         f'<circle cx="72" cy="84" r="64" fill="url(#b)" stroke="#2F7DA8" stroke-width="7"/>'
                         f'<g transform="translate(104 0) scale(0.32)">{inner}</g>',
               radial("b", "#FFFFFF", "#9FE3F5", "35%", "30%") + defs)


# --- eggs: 100 x 120 ----------------------------------------------------------------------------

EGG_PATH = "M50 6 C82 6 96 60 96 78 C96 102 76 116 50 116 C24 116 4 102 4 78 C4 60 18 6 50 6 Z"
EGGS = [("#FF8FB1", "#FFD23F", "zigzag"), ("#7FD3F0", "#FFFFFF", "dots"), ("#9BE08A", "#FF8A5B", "stripes"),
        ("#C7A6FF", "#FFF3A8", "dots"), ("#FFB347", "#5A8DEE", "zigzag"), ("#FF6B6B", "#FFFFFF", "stripes")]


def egg_svg(base, paint, pattern):
    if pattern == "zigzag":
        deco = f'<path d="M8 60 L22 48 L36 60 L50 48 L64 60 L78 48 L92 60" fill="none" stroke="{paint}" ' \
               f'stroke-width="9" stroke-linejoin="round"/>'
    elif pattern == "dots":
        deco = "".join(f'<circle cx="{x}" cy="{y}" r="8" fill="{paint}"/>'
                       for x, y in ((30, 44), (64, 40), (48, 66), (24, 86), (74, 84), (50, 100)))
    else:
        deco = f'<path d="M8 56 L92 56 M6 84 L94 84" stroke="{paint}" stroke-width="10"/>'
    body = (f'<clipPath id="e"><path d="{EGG_PATH}"/></clipPath>'
            f'<path d="{EGG_PATH}" fill="{base}"/><g clip-path="url(#e)">{deco}</g>'
            f'<path d="{EGG_PATH}" fill="none" stroke="{INK}" stroke-width="7"/>'
            f'<ellipse cx="34" cy="30" rx="9" ry="14" fill="#FFFFFF" fill-opacity="0.5"/>')
    return svg(100, 120, body)


def shadow_svg():
    return svg(100, 120, f'<path d="{EGG_PATH}" fill="#1A3550" fill-opacity="0.45" stroke="#FFFFFF" '
                         f'stroke-opacity="0.7" stroke-width="5" stroke-dasharray="12 8"/>')


def basket_svg():
    weave = "".join(f'<path d="M{x} 40 L{x} 150" stroke="#A0642A" stroke-width="8"/>' for x in range(60, 800, 50))
    rows = "".join(f'<path d="M24 {y} L796 {y}" stroke="#E8B46A" stroke-width="10"/>' for y in (70, 100, 130))
    return svg(820, 170, f'<path d="M10 30 L810 30 L770 160 L50 160 Z" fill="url(#w)" stroke="{INK}" '
                         f'stroke-width="9" stroke-linejoin="round"/>{weave}{rows}'
                         f'<rect x="4" y="18" width="812" height="26" rx="13" fill="#C98A44" stroke="{INK}" '
                         f'stroke-width="8"/>', linear("w", "#D99A55", "#A8682C"))


def grass_svg(hue=0):
    greens = [("#3DBE6E", "#2FA35C"), ("#58C98A", "#2E9E66")][hue]
    blades = ""
    for i, (x, h, lean) in enumerate(((30, 150, -20), (60, 190, 10), (95, 170, 26), (125, 200, -14),
                                      (150, 160, 22))):
        blades += (f'<path d="M{x - 22} 196 Q{x - 14 + lean} {196 - h / 2:.0f} {x + lean * 1.6:.0f} {196 - h} '
                   f'Q{x + 14 + lean / 2:.0f} {196 - h / 2:.0f} {x + 22} 196 Z" fill="{greens[i % 2]}" '
                   f'stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>')
    return svg(180, 200, blades)


def stone_svg():
    return svg(220, 150, f'<path d="M8 146 C0 90 40 40 100 36 C160 32 214 70 212 146 Z" fill="url(#r)" '
                         f'stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>'
                         f'<path d="M60 70 C80 58 110 54 130 58" fill="none" stroke="#FFFFFF" stroke-opacity="0.35" '
                         f'stroke-width="9" stroke-linecap="round"/>', radial("r", "#C9BBD9", "#8A7BA3"))


# --- backgrounds: 2800 x 1200 ------------------------------------------------------------------------

def city_svg():
    ruins = ""
    for x, w, h in ((120, 160, 520), (420, 260, 380), (900, 200, 600), (1500, 300, 460), (2000, 180, 560),
                    (2400, 260, 420)):
        ruins += (f'<path d="M{x} 1000 L{x} {1000 - h} L{x + w / 2:.0f} {1000 - h - 60} L{x + w} {1000 - h} L{x + w} '
                  f'1000 Z" fill="#1D5B86" fill-opacity="0.55"/>')
    body = (f'<rect width="2800" height="1200" fill="url(#sea)"/>'
            f'<path d="M0 0 L260 0 L760 1200 L560 1200 Z M1200 0 L1420 0 L1800 1200 L1600 1200 Z" fill="#FFFFFF" '
            f'fill-opacity="0.06"/>{ruins}'
            f'<path d="M0 940 C600 900 1200 980 1800 930 C2300 900 2600 950 2800 930 L2800 1200 L0 1200 Z" '
            f'fill="url(#sand)"/>'
            + "".join(f'<rect x="{x}" y="{y}" width="90" height="40" rx="8" fill="#CFC3A6" stroke="{INK}" '
                      f'stroke-opacity="0.4" stroke-width="5"/>' for x, y in ((300, 1060), (1100, 1120), (2200, 1080))))
    return svg(2800, 1200, body, linear("sea", "#3F9FD0", "#135A94") + linear("sand", "#E8D5A8", "#C9AF7A"))


def shallows_svg():
    rays = "".join(f'<path d="M{x} 0 L{x + 160} 0 L{x + 420} 1200 L{x + 300} 1200 Z" fill="#FFFFFF" '
                   f'fill-opacity="0.08"/>' for x in (200, 900, 1600, 2300))
    body = (f'<rect width="2800" height="1200" fill="url(#sea)"/>{rays}'
            f'<circle cx="2300" cy="120" r="90" fill="#FFF3A0" fill-opacity="0.5"/>'
            f'<path d="M0 900 C500 860 1000 940 1500 900 C2000 860 2400 930 2800 900 L2800 1200 L0 1200 Z" '
            f'fill="url(#sand)"/>'
            + "".join(f'<path d="M{x} {y} a20 20 0 0 1 40 0 Z" fill="#FFD1C1" stroke="{INK}" stroke-width="5"/>'
                      for x, y in ((300, 1080), (1200, 1140), (2100, 1090))))
    return svg(2800, 1200, body, linear("sea", "#8FE3F5", "#2FA9D6") + linear("sand", "#FBE8B8", "#EBC27A"))


def meadow_svg():
    body = (f'<rect width="2800" height="1200" fill="url(#sea)"/>'
            f'<path d="M0 0 L300 0 L700 1200 L500 1200 Z M1400 0 L1650 0 L1950 1200 L1750 1200 Z" fill="#FFFFFF" '
            f'fill-opacity="0.07"/>'
            f'<path d="M0 700 C500 650 1000 740 1500 690 C2000 650 2400 720 2800 690 L2800 1200 L0 1200 Z" '
            f'fill="url(#sand)"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" fill-opacity="0.18" stroke="#FFFFFF" '
                      f'stroke-opacity="0.4" stroke-width="4"/>'
                      for x, y, r in ((400, 260, 18), (430, 200, 10), (1900, 300, 16), (2300, 200, 20))))
    return svg(2800, 1200, body, linear("sea", "#7FE0D0", "#2A9FB8") + linear("sand", "#F4E2B0", "#D8BC7E"))


def write_art():
    SPRITES.mkdir(parents=True, exist_ok=True)
    files = {name: draw() for name, draw in FRIENDS if draw}
    files.update({f"cover_{name}": text for name, text in ATLANTID_COVERS + SUN_COVERS})
    files.update({"glass": glass_svg(), "counter": counter_svg(selka_svg()), "city": city_svg(),
                  "shallows": shallows_svg(), "meadow": meadow_svg(), "shadow": shadow_svg(), "basket": basket_svg(),
                  "grass0": grass_svg(0), "grass1": grass_svg(1), "stone": stone_svg()})
    files.update({f"egg{i}": egg_svg(*e) for i, e in enumerate(EGGS)})
    for name, text in files.items():
        (SPRITES / f"{name}.svg").write_text(text)


# --- menu tiles: 300 x 300 ----------------------------------------------------------------------

def parts(text):
    """The definitions and the drawing of one of the pictures above."""
    defs = text[text.index("<defs>") + 6:text.index("</defs>")]
    body = text[text.index("</defs>") + 7:text.rindex("</svg>")]
    return defs, body


def tile_svg(top, bottom, layers):
    """The tile card (shadow, water, outline) with `layers`: (picture text, x, y, scale)."""
    defs = linear("tilebg", top, bottom)
    body = ('<rect x="10" y="14" width="280" height="280" rx="56" fill="#42828B"/>'
            '<rect x="10" y="8" width="280" height="280" rx="56" fill="url(#tilebg)"/>')
    for i, (text, x, y, scale) in enumerate(layers):
        d, b = parts(text)
        # Each layer's gradients get their own names: two pictures may both call theirs "f".
        for name in ("f", "c", "a", "r", "s", "k", "b", "w", "e"):
            d = d.replace(f'id="{name}"', f'id="{name}{i}"')
            b = b.replace(f'url(#{name})', f'url(#{name}{i})')
        defs += d
        body += f'<g transform="translate({x} {y}) scale({scale})">{b}</g>'
    body += (f'<rect x="10" y="8" width="280" height="280" rx="56" fill="none" stroke="{INK}" stroke-width="8"/>'
             '<ellipse cx="150" cy="46" rx="100" ry="20" fill="#FFFFFF" opacity="0.3"/>')
    return svg(300, 300, body, defs)


def write_tiles():
    folder = ASSETS / "sprites" / "tiles" / "games"
    folder.mkdir(parents=True, exist_ok=True)
    tiles = {
        "HideNSeekAtlantid": tile_svg("#6FC3E8", "#2A7FB8", [(selka_svg(), 130, 70, 0.7), (column_svg(), 40, 40, 0.78),
                                                             (glass_svg(), 120, 110, 0.55)]),
        "HideNSeekSun": tile_svg("#BEEDF4", "#4FC3E8", [(puffaldo_svg(), 140, 70, 0.7), (clam_svg(), 36, 56, 0.72),
                                                        (glass_svg(), 122, 112, 0.55)]),
        "EasterEggsHunt": tile_svg("#A8F0E0", "#3FB8C8", [(grass_svg(0), 150, 70, 0.8), (egg_svg(*EGGS[0]), 176, 110, 0.9),
                                                          (basket_svg(), 30, 190, 0.28), (egg_svg(*EGGS[1]), 58, 150, 0.6),
                                                          (egg_svg(*EGGS[2]), 110, 146, 0.6),
                                                          (grass_svg(1), 190, 120, 0.55)]),
    }
    for game, text in tiles.items():
        (folder / f"{game}.svg").write_text(text)


# --- animations ------------------------------------------------------------------------------------

def write_animations():
    clips = ANIMATIONS / "clips"
    write_json(clips / "search-glass-spin.json", {
        "comment": "The magnifying glass's spin when every friend is found: a turn a second, a little bounce.",
        "length": 1.0, "loop": True,
        "tracks": [{"target": "Sprite", "property": "rotation",
                    "keys": [{"time": 0, "value": 0}, {"time": 1.0, "value": -360}]},
                   {"target": "Sprite", "property": "scale",
                    "keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": 1.2}, {"time": 1.0, "value": 1}]}]})
    write_json(ANIMATIONS / "search-glass.json", {
        "comment": "The magnifying glass: spins as soon as its animator is switched on (at the end of the game).",
        "parameters": [], "defaultState": "Spin", "states": [{"name": "Spin", "clip": "search-glass-spin"}],
        "transitions": []})


# --- scenes ----------------------------------------------------------------------------------------

SPOT_SCALE = 0.8  # covers are 2.6 x 3 units drawn; 2.08 x 2.4 in the scene


def hide_scene(game):
    atlantid = game == "HideNSeekAtlantid"
    covers = ATLANTID_COVERS if atlantid else SUN_COVERS
    # Five hiding places along the floor and higher up; the glass waits below them, in the middle.
    positions = [[-5.6, -1.0, 0], [-2.8, 1.6, 0], [0.0, -1.2, 0], [2.8, 1.6, 0], [5.6, -1.0, 0]]
    glass_at = [0, -3.6, -0.1]
    area = (-7.0, -4.5, 7.0, 3.1)
    s = scenegen.game_scene("HideNSeekController", {"_player": "glass", "_help": "hint"}, goal=len(positions),
                            score_sprite="search/counter", player="DragAndDropPlayer",
                            introduction=f"voices/Intro{game}", hint_position=(glass_at[0], glass_at[1], -1),
                            area=area, background="search/city" if atlantid else "search/shallows",
                            background_scale=[scenegen.backdrop_scale(28, 12, area)] * 2)
    templates = []
    for i, ((cover, _), (friend, _)) in enumerate(zip(covers, FRIENDS)):
        root = f"place-{i}"
        s.add(root, f"Place{cover.title().replace('_', '')}", [], template=True)
        # The friend behind, a little aside so that a keen eye sees an edge of it.
        s.add(f"{root}-friend", "Friend", [
            {"type": "SpriteRenderer", "fields": {"_sprite": friend_sprite(friend), "_sortingOrder": 4}},
            {"type": "CircleCollider2D", "fields": {"_radius": 0.7, "_isTrigger": True}},
            {"type": "Animator", "fields": {"_controller": "object"}},
            {"type": "GameCharacter"}], parent=root, transform={"position": [0.55, 0.25, 0.05], "scale": [0.9, 0.9]})
        s.add(f"{root}-cover", "Cover", [
            {"type": "SpriteRenderer", "fields": {"_sprite": f"search/cover_{cover}", "_sortingOrder": 6}},
            {"type": "Animator", "fields": {"_controller": "object"}}], parent=root,
            transform={"position": [0, 0, 0], "scale": [SPOT_SCALE, SPOT_SCALE]})
        s.add(f"{root}-seek", "HidingPlace", [
            {"type": "CircleCollider2D", "fields": {"_radius": 0.9, "_isTrigger": True}},
            {"type": "HideNSeekGoal", "fields": {"_columnAnimator": f"{root}-cover", "_character": f"{root}-friend"}}],
            parent=root, transform={"position": [0, 0.1, 0]})
        templates.append(root)
    s.controller_fields["_goalsTemplates"] = templates
    s.controller_fields["_goalsPositions"] = positions
    s.add("glass", "MagnifyingGlass", [
        {"type": "CircleCollider2D", "fields": {"_radius": 0.6, "_isTrigger": True}},
        {"type": "MagnifyingGlass", "fields": {"_help": "hint"}}], tag="Player", transform={"position": glass_at})
    s.add("glass-sprite", "Sprite", [{"type": "SpriteRenderer", "fields": {"_sprite": "search/glass",
                                                                           "_sortingOrder": 20}},
                                     {"type": "Animator", "fields": {"_controller": "search-glass"}}], parent="glass",
          transform={"position": [0, 0, 0], "scale": [0.8, 0.8]})
    s.write(SCENES / f"{game}.json", HEADER)


# Where the grass and the stones stand in the egg hunt; an egg hides behind each, peeking out at its side.
HUNT_SPOTS = [(-6.0, -3.2, "grass0"), (-3.6, -3.4, "stone"), (-1.2, -3.1, "grass1"), (1.2, -3.4, "grass0"),
              (3.6, -3.2, "stone"), (6.0, -3.3, "grass1"), (-6.2, -0.6, "stone"), (-3.7, -0.2, "grass1"),
              (-1.3, -0.7, "grass0"), (1.3, -0.2, "stone"), (3.7, -0.6, "grass0"), (6.2, -0.3, "grass1")]


def hunt_scene():
    area = (-7.2, -4.4, 7.2, 4.3)
    s = scenegen.game_scene("SearchForController", {}, player=None, introduction="voices/IntroEasterEggsHunt",
                            hint_kind=None, area=area, background="search/meadow",
                            background_scale=[scenegen.backdrop_scale(28, 12, area)] * 2)
    # Its own music: a curtain game's scene says it is ready through its music controller.
    s.add("music", "Music", [{"type": "AudioSource", "fields": {"_clip": "music/calm", "_loop": True, "_volume": 0.6}},
                             {"type": "MusicController"}])
    s.add("basket", "Basket", [{"type": "SpriteRenderer", "fields": {"_sprite": "search/basket", "_sortingOrder": 2}}],
          transform={"position": [0, 3.45, 0.3], "scale": [0.9, 0.9]})
    shadows = []
    for i in range(6):
        oid = f"shadow-{i}"
        s.add(oid, f"Shadow{i + 1}", [
            {"type": "SpriteRenderer", "fields": {"_sprite": "search/shadow", "_sortingOrder": 3}},
            {"type": "Animator", "fields": {"_controller": "object"}}, {"type": "BlinkNDisappear"}],
            transform={"position": [round(-3.0 + i * 1.2, 2), 3.75, 0.2], "scale": [0.8, 0.8]})
        shadows.append(oid)
    for i, (x, y, kind) in enumerate(HUNT_SPOTS):
        scale = 1.0 if kind == "stone" else 0.9
        s.add(f"spot-{i}", f"Spot{i + 1}", [{"type": "SpriteRenderer", "fields": {
            "_sprite": f"search/{kind}", "_sortingOrder": 12}}], transform={"position": [x, y, 0], "scale": [scale, scale]})
    templates = []
    for i in range(len(EGGS)):
        oid = f"egg-{i}"
        s.add(oid, f"Egg{i + 1}", [
            {"type": "SpriteRenderer", "fields": {"_sprite": f"search/egg{i}", "_sortingOrder": 10}},
            {"type": "CircleCollider2D", "fields": {"_radius": 0.5, "_isTrigger": True}},
            {"type": "SearchForObject"}], template=True, transform={"scale": [0.85, 0.85]})
        templates.append(oid)
    s.controller_fields["_shadows"] = shadows
    s.controller_fields["_objectsTemplates"] = templates
    # Behind the spot, raised and to one side, so that half of the egg shows.
    s.controller_fields["_positions"] = [[round(x + (0.55 if i % 2 else -0.55), 2), round(y + 0.45, 2), 0.1]
                                         for i, (x, y, _) in enumerate(HUNT_SPOTS)]
    s.write(SCENES / "EasterEggsHunt.json", HEADER)


def write_intros():
    def change(code, tables):
        for game, sentences in INTROS.items():
            tables["Voices"][f"Intro{game}"] = sentences[code]
    update_strings(change)


if __name__ == "__main__":
    write_art()
    write_tiles()
    write_animations()
    hide_scene("HideNSeekAtlantid")
    hide_scene("HideNSeekSun")
    hunt_scene()
    write_intros()
