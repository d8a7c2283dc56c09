#!/usr/bin/env python3
"""Draws the sea-cleaning games' art (assets/sprites/green/), writes their animator controllers and clips
(assets/animations/green-*.json, assets/animations/clips/green-*.json) and their two scenes
(assets/scenes/CleanTheOil.json, ThrowOutTheTrash.json). Rerun after changing any of them.

Art: 100 viewBox units per world unit, the ink outline and soft shadow of every sprite of the game.
Gradients use percentage coordinates only (the loader draws fraction coordinates flat)."""
import math
import pathlib
import random
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[4] / "tools" / "scenegen"))
import scenegen  # noqa: E402

SPRITES = scenegen.ASSETS / "sprites" / "green"
CLIPS = scenegen.ANIMATIONS / "clips"
INK = "#5A2340"
SHADOW = "#0B2440"

# Voice identifiers of the game's sounds (game/audio/AudioIdentifier.h).
BUBBLE_TOUCH = 8


def svg(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}">'
            f"{d}{body}</svg>\n")


def vgrad(gid, top, bottom):
    return (f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="{top}"/>'
            f'<stop offset="100%" stop-color="{bottom}"/></linearGradient>')


def rgrad(gid, inner, outer, cx="35%", cy="30%"):
    return (f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="75%"><stop offset="0%" stop-color="{inner}"/>'
            f'<stop offset="100%" stop-color="{outer}"/></radialGradient>')


def inked(shape, fill, width=8, extra=""):
    """A shape with the game's soft shadow under it and the ink outline."""
    return (f'<g transform="translate(0 7)" opacity="0.22">{shape.format(fill=SHADOW, stroke="none", sw=0)}</g>'
            + shape.format(fill=fill, stroke=INK, sw=width) + extra)


def write(name, text):
    (SPRITES / f"{name}.svg").write_text(text, encoding="utf-8")


# --- creatures -------------------------------------------------------------------------------------------
# Each creature is a body without a face, faces drawn once for all (placed on each body's head), and an
# oil stain over it while it is oily. Sizes in world units: the body's picture is W x H / 100.

CREATURES = {
    # name: (width, height, face position in the picture's pixels from its centre, face scale)
    "turtle": (300, 220, (78, -18), 0.9),
    "dolphin": (320, 200, (86, -20), 0.85),
    "clownfish": (260, 190, (58, -6), 0.95),
}


def turtle_body():
    w, h = 300, 220
    legs = "".join(
        inked(f'<ellipse cx="{x}" cy="{y}" rx="30" ry="18" transform="rotate({a} {x} {y})" fill="{{fill}}" '
              f'stroke="{{stroke}}" stroke-width="{{sw}}"/>', "#8BD36B")
        for x, y, a in ((78, 168, 30), (200, 172, -30), (70, 72, -30), (196, 64, 30)))
    head = inked('<ellipse cx="228" cy="92" rx="52" ry="44" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>',
                 "#9BE07A")
    shell = inked('<path d="M40 130 Q50 40 140 36 Q230 40 236 130 Q236 162 140 166 Q44 162 40 130 Z" '
                  'fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>', "url(#shell)")
    plates = ('<path d="M140 52 L176 82 L164 128 L116 128 L104 82 Z" fill="#5FA84A" fill-opacity="0.55" '
              f'stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
              f'<path d="M104 82 L62 100 M176 82 L216 100 M116 128 L92 156 M164 128 L188 156" stroke="{INK}" '
              'stroke-width="5" stroke-linecap="round"/>'
              '<ellipse cx="110" cy="60" rx="34" ry="10" fill="#FFFFFF" fill-opacity="0.35"/>')
    rim = f'<path d="M44 138 Q140 176 234 138" fill="none" stroke="#E8C36A" stroke-width="10" stroke-linecap="round"/>'
    body = f'<g transform="translate(0 0)">{legs}{head}{shell}{plates}{rim}</g>'
    return svg(w, h, body, vgrad("shell", "#7FD06A", "#3F9A45"))


def dolphin_body():
    w, h = 320, 200
    tail = inked('<path d="M40 96 Q10 60 6 40 Q40 56 56 82 Q44 118 8 150 Q40 140 62 112 Z" fill="{fill}" '
                 'stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"/>', "#5DA8E8")
    fin = inked('<path d="M150 56 Q164 14 200 8 Q188 34 192 62 Z" fill="{fill}" stroke="{stroke}" '
                'stroke-width="{sw}" stroke-linejoin="round"/>', "#4C95D8")
    body = inked('<path d="M50 100 Q90 50 180 52 Q250 54 290 92 Q312 100 314 108 Q300 116 280 118 '
                 'Q250 150 170 150 Q90 150 50 100 Z" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" '
                 'stroke-linejoin="round"/>', "url(#dolphin)")
    belly = ('<path d="M110 130 Q180 150 250 124 Q210 146 170 146 Q130 146 110 130 Z" fill="#DDF1FF"/>'
             '<ellipse cx="170" cy="70" rx="50" ry="9" fill="#FFFFFF" fill-opacity="0.35"/>')
    flipper = inked('<path d="M170 128 Q168 168 140 178 Q150 150 150 128 Z" fill="{fill}" stroke="{stroke}" '
                    'stroke-width="{sw}" stroke-linejoin="round"/>', "#4C95D8")
    return svg(w, h, tail + fin + body + belly + flipper, vgrad("dolphin", "#8CC8F5", "#3F86CF"))


def clownfish_body():
    w, h = 260, 190
    tail = inked('<path d="M52 96 Q20 50 10 40 Q16 96 10 152 Q24 140 52 100 Z" fill="{fill}" stroke="{stroke}" '
                 'stroke-width="{sw}" stroke-linejoin="round"/>', "#FF8A2A")
    fins = inked('<path d="M110 46 Q140 8 180 40 Z M120 146 Q150 182 170 144 Z" fill="{fill}" stroke="{stroke}" '
                 'stroke-width="{sw}" stroke-linejoin="round"/>', "#FF8A2A")
    body = inked('<ellipse cx="140" cy="96" rx="100" ry="62" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>',
                 "url(#clown)")
    stripes = "".join(
        f'<path d="M{x} {38 + abs(x - 140) / 6} Q{x + 16} 96 {x} {154 - abs(x - 140) / 6}" fill="none" '
        f'stroke="#FFFFFF" stroke-width="20"/><path d="M{x} {38 + abs(x - 140) / 6} Q{x + 16} 96 {x} '
        f'{154 - abs(x - 140) / 6}" fill="none" stroke="{INK}" stroke-width="3" stroke-opacity="0.5"/>'
        for x in (96, 168))
    shine = '<ellipse cx="130" cy="56" rx="46" ry="10" fill="#FFFFFF" fill-opacity="0.35"/>'
    return svg(w, h, tail + fins + body + stripes + shine, vgrad("clown", "#FFB14A", "#FF6A1A"))


def face(kind):
    """Eyes and mouth, 120 x 90, drawn over a body's head."""
    eye = lambda x, y, r: (f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" stroke="{INK}" stroke-width="5"/>'
                           f'<circle cx="{x + 2}" cy="{y + 2}" r="{r * 0.55:.1f}" fill="#2A1630"/>'
                           f'<circle cx="{x + 4}" cy="{y - 2}" r="{r * 0.2:.1f}" fill="#FFFFFF"/>')
    if kind == "calm":
        eyes = eye(40, 36, 14) + eye(80, 36, 14)
        mouth = f'<path d="M46 64 Q60 72 74 64" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
    elif kind == "scared":
        eyes = eye(40, 34, 17) + eye(80, 34, 17)
        brows = (f'<path d="M26 12 L50 18 M94 12 L70 18" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>')
        eyes += brows
        mouth = f'<ellipse cx="60" cy="70" rx="11" ry="13" fill="#7A2A3A" stroke="{INK}" stroke-width="5"/>'
    elif kind == "sad":
        eyes = (eye(40, 38, 13) + eye(80, 38, 13)
                + f'<path d="M28 20 L50 28 M92 20 L70 28" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
                + '<path d="M36 54 Q32 66 36 70 Q42 66 36 54 Z" fill="#7FD3FF" stroke="#3C89C7" stroke-width="2"/>')
        mouth = f'<path d="M44 76 Q60 62 76 76" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
    else:  # happy
        eyes = (f'<path d="M28 40 Q40 24 52 40 M68 40 Q80 24 92 40" fill="none" stroke="{INK}" stroke-width="7" '
                'stroke-linecap="round"/>')
        mouth = (f'<path d="M40 58 Q60 88 80 58 Z" fill="#E0546B" stroke="{INK}" stroke-width="5" '
                 'stroke-linejoin="round"/><ellipse cx="24" cy="60" rx="9" ry="6" fill="#FF8FA3" fill-opacity="0.7"/>'
                 '<ellipse cx="96" cy="60" rx="9" ry="6" fill="#FF8FA3" fill-opacity="0.7"/>')
    return svg(120, 90, eyes + mouth)


def oil_stain():
    """The black-brown oil over an oily creature: blobs and drips with a glossy shine."""
    rnd = random.Random(7)
    blobs = ""
    for _ in range(7):
        x, y, r = rnd.uniform(40, 220), rnd.uniform(40, 130), rnd.uniform(18, 34)
        blobs += f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.0f}"/>'
        blobs += f'<path d="M{x - 6:.0f} {y:.0f} Q{x:.0f} {y + r + 30:.0f} {x + 6:.0f} {y:.0f} Z"/>'
    shine = "".join(f'<ellipse cx="{x}" cy="{y}" rx="10" ry="4" fill="#FFFFFF" fill-opacity="0.35"/>'
                    for x, y in ((70, 60), (150, 90), (200, 52)))
    return svg(260, 190, f'<g fill="#2B1D14" fill-opacity="0.88">{blobs}</g>{shine}')


# --- oil ---------------------------------------------------------------------------------------------------


def oil_sheet(w, h, drips=False):
    """A glossy black-brown sheet; with `drips`, its bottom edge runs down in drops (the pouring wall)."""
    rnd = random.Random(3)
    if drips:
        edge = [f"L{w} {h - 120}"]
        x = w
        while x > 0:
            nx = max(0, x - rnd.uniform(90, 180))
            depth = rnd.uniform(20, 110)
            edge.append(f"Q{(x + nx) / 2:.0f} {h - 120 + depth * 2:.0f} {nx:.0f} {h - 120:.0f}")
            x = nx
        path = f'M0 0 H{w} ' + " ".join(edge) + " Z"
        body = f'<path d="{path}" fill="url(#oil)"/>'
    else:
        body = f'<rect x="0" y="0" width="{w}" height="{h}" fill="url(#oil)" fill-opacity="0.93"/>'
    # Swirls of sheen, like oil on water.
    sheen = ""
    for _ in range(int(w * h / 90000)):
        x, y = rnd.uniform(0, w), rnd.uniform(40, h - (200 if drips else 40))
        rx, ry = rnd.uniform(60, 160), rnd.uniform(10, 26)
        colour = rnd.choice(["#6B5A8E", "#3F6E6A", "#8A6A3A", "#FFFFFF"])
        sheen += (f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rx:.0f}" ry="{ry:.0f}" fill="{colour}" '
                  f'fill-opacity="0.16" transform="rotate({rnd.uniform(-20, 20):.0f} {x:.0f} {y:.0f})"/>')
    return svg(w, h, body + sheen, vgrad("oil", "#3A2A1E", "#17100B"))


def barrel():
    body = inked('<path d="M30 20 Q20 110 30 200 L170 200 Q180 110 170 20 Z" fill="{fill}" stroke="{stroke}" '
                 'stroke-width="{sw}" stroke-linejoin="round"/>', "url(#barrel)")
    hoops = "".join(f'<path d="M26 {y} Q100 {y + 10} 174 {y}" fill="none" stroke="{INK}" stroke-width="7"/>'
                    for y in (60, 150))
    stripe = ('<path d="M28 92 Q100 102 172 92 L172 118 Q100 128 28 118 Z" fill="#FFD23F" stroke="#5A2340" '
              'stroke-width="4"/>')
    drop = ('<path d="M100 108 Q86 126 100 134 Q114 126 100 108 Z" fill="#17100B"/>'
            '<ellipse cx="66" cy="40" rx="18" ry="8" fill="#FFFFFF" fill-opacity="0.35"/>')
    leak = '<path d="M150 180 Q170 200 160 240 Q150 200 136 196 Z" fill="#17100B" stroke="#17100B" stroke-width="4"/>'
    return svg(200, 250, body + hoops + stripe + drop + leak, vgrad("barrel", "#E2564A", "#A8302E"))


def sky_band(h):
    """The sky picture's height: the sky, the waves' crests and the waterline's stroke."""
    return int(h * 0.22 + 36)


def surface(w, h, sky=False):
    """The sea at the surface, seen from just under it: sky, the waterline, then water getting deeper."""
    waves = " ".join(f"Q{x + 50} {h * 0.22 - 24} {x + 100} {h * 0.22} T{x + 200} {h * 0.22}"
                     for x in range(0, w + 200, 200))
    if sky:
        # Drawn over the pouring oil, so that the oil spreads under the waterline. Only its band: the rest of
        # its height would be transparent pixels held in memory.
        body = (f'<path d="M0 0 H{w} V{h * 0.22} H0 Z" fill="url(#sky)"/>'
                f'<path d="M0 {h * 0.22} {waves} V{h * 0.22 + 30} H0 Z" fill="#BDF2FF" '
                f'stroke="{INK}" stroke-width="6"/>'
                f'<circle cx="{w * 0.85}" cy="{h * 0.09}" r="60" fill="#FFE066" stroke="{INK}" stroke-width="6"/>')
        return svg(w, sky_band(h), body, vgrad("sky", "#CFF4FF", "#FFF6D8"))
    body = (f'<rect x="0" y="0" width="{w}" height="{h}" fill="url(#water)"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" fill-opacity="0.25"/>'
                      for x, y, r in ((w * 0.2, h * 0.6, 14), (w * 0.62, h * 0.75, 10), (w * 0.8, h * 0.5, 18))))
    return svg(w, h, body, vgrad("water", "#8BEAF2", "#38BCE0"))


def sponge():
    body = inked('<rect x="20" y="30" width="160" height="110" rx="28" fill="{fill}" stroke="{stroke}" '
                 'stroke-width="{sw}"/>', "url(#sponge)")
    holes = "".join(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.8:.0f}" fill="#E0A800" fill-opacity="0.6"/>'
                    for x, y, r in ((60, 66, 10), (110, 58, 8), (146, 80, 11), (80, 108, 9), (132, 116, 7)))
    foam = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" stroke="#8FD7F0" stroke-width="4"/>'
                   for x, y, r in ((40, 30, 16), (70, 22, 12), (170, 40, 14)))
    return svg(200, 160, body + holes + foam, vgrad("sponge", "#FFE45C", "#FFC20E"))


# --- trash -------------------------------------------------------------------------------------------------


def trash_svgs():
    out = {}
    out["bottle"] = (
        inked('<path d="M80 20 H120 V60 Q150 76 150 110 V220 Q150 236 134 236 H66 Q50 236 50 220 V110 '
              'Q50 76 80 60 Z" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"/>',
              "#8EE3C8", extra='<rect x="76" y="8" width="48" height="24" rx="6" fill="#3D7DD8" stroke="#5A2340" '
                               'stroke-width="6"/><rect x="56" y="130" width="88" height="50" fill="#FFFFFF" '
                               'fill-opacity="0.7"/><path d="M66 90 V200" stroke="#FFFFFF" stroke-width="10" '
                               'stroke-opacity="0.6" stroke-linecap="round"/>'), (200, 250))
    out["can"] = (
        inked('<path d="M50 30 Q100 14 150 30 V200 Q100 216 50 200 Z" fill="{fill}" stroke="{stroke}" '
              'stroke-width="{sw}" stroke-linejoin="round"/>', "url(#metal)",
              extra='<ellipse cx="100" cy="30" rx="50" ry="12" fill="#D8DDE6" stroke="#5A2340" stroke-width="6"/>'
                    '<path d="M52 90 Q100 104 148 90 V140 Q100 154 52 140 Z" fill="#FF5A5F"/>'
                    '<path d="M70 60 V180" stroke="#FFFFFF" stroke-width="9" stroke-opacity="0.5" '
                    'stroke-linecap="round"/>'), (200, 230))
    out["bag"] = (
        inked('<path d="M40 60 Q30 150 46 220 Q100 236 154 220 Q170 150 160 60 Q140 80 130 60 Q120 20 100 20 '
              'Q80 20 70 60 Q60 80 40 60 Z" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" '
              'stroke-linejoin="round"/>', "#F4F7FA",
              extra='<path d="M70 110 Q100 140 130 110" fill="none" stroke="#9AA5B1" stroke-width="6"/>'
                    '<path d="M60 150 Q80 170 74 200" fill="none" stroke="#C7D0DA" stroke-width="6"/>'), (200, 240))
    out["yoghurt"] = (
        inked('<path d="M40 40 H160 L140 200 Q100 212 60 200 Z" fill="{fill}" stroke="{stroke}" '
              'stroke-width="{sw}" stroke-linejoin="round"/>', "#FFFFFF",
              extra='<rect x="30" y="26" width="140" height="22" rx="8" fill="#C7A6FF" stroke="#5A2340" '
                    'stroke-width="6"/><path d="M52 100 H148 L142 150 H58 Z" fill="#FF8FB8"/>'
                    '<circle cx="100" cy="125" r="14" fill="#FFFFFF"/>'), (200, 230))
    out["straw"] = (
        inked('<path d="M60 220 L130 60 Q140 30 170 24 L176 40 Q150 46 144 66 L76 226 Z" fill="{fill}" '
              'stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"/>', "#FF6F91",
              extra="".join(f'<path d="M{80 + i * 14} {190 - i * 32} l14 8" stroke="#FFFFFF" stroke-width="8"/>'
                            for i in range(5))), (200, 250))
    out["boot"] = (
        inked('<path d="M60 20 H130 V150 Q190 150 196 190 V220 H30 V190 Q50 180 60 150 Z" fill="{fill}" '
              'stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"/>', "url(#boot)",
              extra='<rect x="28" y="206" width="170" height="18" rx="6" fill="#3A3A3A" stroke="#5A2340" '
                    'stroke-width="5"/><path d="M70 50 V140" stroke="#FFFFFF" stroke-width="9" '
                    'stroke-opacity="0.4" stroke-linecap="round"/>'), (220, 240))
    out["tyre"] = (
        inked('<circle cx="110" cy="110" r="96" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>', "#3B3B44",
              extra='<circle cx="110" cy="110" r="44" fill="#7ED3F2" stroke="#5A2340" stroke-width="8"/>'
                    + "".join(f'<path d="M{110 + 70 * math.cos(a):.0f} {110 + 70 * math.sin(a):.0f} '
                              f'l{14 * math.cos(a + 1.2):.0f} {14 * math.sin(a + 1.2):.0f}" stroke="#6A6A78" '
                              f'stroke-width="10" stroke-linecap="round"/>'
                              for a in [i * math.pi / 6 for i in range(12)])
                    + '<path d="M50 70 Q70 36 110 30" fill="none" stroke="#FFFFFF" stroke-width="8" '
                      'stroke-opacity="0.3" stroke-linecap="round"/>'), (220, 220))
    knots = "".join(f'<path d="M{x} 30 L{x + 40} 190 M{x + 40} 30 L{x} 190" stroke="#2E9C8F" stroke-width="8" '
                    f'stroke-linecap="round"/>' for x in (30, 70, 110, 150))
    out["net"] = (
        inked('<path d="M20 40 Q110 10 200 40 L180 200 Q110 220 40 200 Z" fill="{fill}" stroke="{stroke}" '
              'stroke-width="{sw}" stroke-linejoin="round"/>', "#BFF0E6",
              extra=f'<g>{knots}</g><circle cx="30" cy="44" r="12" fill="#FF9F45" stroke="#5A2340" '
                    'stroke-width="5"/><circle cx="190" cy="44" r="12" fill="#FF9F45" stroke="#5A2340" '
                    'stroke-width="5"/>'), (220, 230))
    defs = vgrad("metal", "#C9D2DE", "#8A97A8") + vgrad("boot", "#FFD93D", "#F2A900")
    return {name: svg(w, h, body, defs) for name, (body, (w, h)) in out.items()}


def bin_svg():
    body = inked('<path d="M40 90 H220 L200 300 Q130 314 60 300 Z" fill="{fill}" stroke="{stroke}" '
                 'stroke-width="{sw}" stroke-linejoin="round"/>', "url(#bin)")
    ribs = "".join(f'<path d="M{x} 120 L{x + (130 - x) * 0.1:.0f} 280" stroke="#2E8B3E" stroke-width="10" '
                   f'stroke-linecap="round"/>' for x in (90, 130, 170))
    lid = inked('<path d="M26 70 Q130 30 234 70 L234 96 H26 Z" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" '
                'stroke-linejoin="round"/>', "#3FB257",
                extra=f'<rect x="104" y="30" width="52" height="22" rx="10" fill="#2E8B3E" stroke="{INK}" '
                      'stroke-width="7"/>')
    logo = ('<g transform="translate(130 200)"><path d="M-26 -10 L0 -40 L26 -10 M0 -40 V30" fill="none" '
            'stroke="#FFFFFF" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/></g>'
            '<ellipse cx="90" cy="130" rx="12" ry="50" fill="#FFFFFF" fill-opacity="0.25"/>')
    return svg(260, 320, body + ribs + logo + lid, vgrad("bin", "#6BDD7A", "#2FA64A"))


def kelp(w, h):
    rnd = random.Random(11)
    fronds = ""
    for i in range(int(w / 90)):
        x = i * 90 + rnd.uniform(0, 60)
        top = rnd.uniform(h * 0.2, h * 0.55)
        sway = rnd.uniform(-40, 40)
        colour = rnd.choice(["#3E9F5A", "#4FB86A", "#2F8A4C", "#6CC36E"])
        fronds += (f'<path d="M{x:.0f} {h} Q{x + sway:.0f} {(h + top) / 2:.0f} {x + sway / 2:.0f} {top:.0f} '
                   f'Q{x + sway + 30:.0f} {(h + top) / 2:.0f} {x + 26:.0f} {h} Z" fill="{colour}" '
                   f'stroke="{INK}" stroke-width="5" stroke-opacity="0.6" stroke-linejoin="round"/>')
        for k in range(3):
            ly = top + (h - top) * (0.2 + 0.25 * k)
            fronds += (f'<ellipse cx="{x + sway / 3 + 20:.0f}" cy="{ly:.0f}" rx="22" ry="9" fill="{colour}" '
                       f'transform="rotate(-30 {x + sway / 3 + 20:.0f} {ly:.0f})" stroke="{INK}" stroke-width="3" '
                       f'stroke-opacity="0.5"/>')
    sand = f'<path d="M0 {h - 70} Q{w / 4} {h - 100} {w / 2} {h - 70} T{w} {h - 70} V{h} H0 Z" fill="url(#sand)"/>'
    return svg(w, h, fronds + sand, vgrad("sand", "#FFE9B0", "#F4C46A"))


def tile(kind):
    """The menu tile of each game: its own picture, in the tiles' rounded frame."""
    bg = vgrad("bg", "#D7F3D4", "#A8E6A0")
    frame = ('<rect x="10" y="14" width="280" height="280" rx="56" fill="#648A60"/>'
             f'<rect x="10" y="8" width="280" height="280" rx="56" fill="url(#bg)" stroke="{INK}" stroke-width="8"/>'
             '<ellipse cx="150" cy="46" rx="100" ry="20" fill="#FFFFFF" opacity="0.3"/>')
    if kind == "CleanTheOil":
        art = ('<path d="M40 60 H260 V150 Q230 190 200 150 Q170 200 140 150 Q110 180 80 150 Q60 170 40 150 Z" '
               'fill="#241810"/><ellipse cx="120" cy="90" rx="40" ry="8" fill="#FFFFFF" fill-opacity="0.2"/>'
               f'<g transform="translate(150 205) rotate(-15)"><rect x="-70" y="-40" width="140" height="84" '
               f'rx="24" fill="#FFD23F" stroke="{INK}" stroke-width="8"/><circle cx="-30" cy="0" r="9" '
               'fill="#E0A800"/><circle cx="22" cy="-8" r="7" fill="#E0A800"/><circle cx="10" cy="20" r="8" '
               'fill="#E0A800"/></g>'
               + "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" stroke="#8FD7F0" stroke-width="4"/>'
                         for x, y, r in ((80, 170, 14), (226, 160, 12), (210, 250, 10))))
    else:
        art = (f'<path d="M90 120 H210 L198 250 Q150 260 102 250 Z" fill="#4CC35E" stroke="{INK}" stroke-width="8" '
               'stroke-linejoin="round"/>'
               f'<path d="M80 110 Q150 80 220 110 V124 H80 Z" fill="#3FB257" stroke="{INK}" stroke-width="8" '
               'stroke-linejoin="round"/>'
               f'<g transform="translate(150 62) rotate(25)"><path d="M-14 -34 H14 V-14 Q30 -4 30 14 V40 H-30 '
               f'V14 Q-30 -4 -14 -14 Z" fill="#8EE3C8" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>'
               '</g><path d="M128 178 L150 152 L172 178 M150 152 V214" fill="none" stroke="#FFFFFF" '
               'stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>')
    return svg(300, 300, frame + art, bg)


# --- animation -----------------------------------------------------------------------------------------------


def clip(name, length, tracks, loop=False, comment=""):
    doc = {"comment": comment, "length": length}
    if loop:
        doc["loop"] = True
    doc["ease"] = "easeInOut"
    doc["tracks"] = tracks
    scenegen.write_json(CLIPS / f"green-{name}.json", doc)
    return f"green-{name}"


def track(prop, keys, target=None):
    t = {}
    if target:
        t["target"] = target
    t["property"] = prop
    t["keys"] = [{"time": k[0], "value": k[1]} for k in keys]
    return t


FACES = ["Calm", "Scared", "Sad", "Happy"]


def faces(shown, oily=False):
    """Tracks that show one face (and the oil stain or not)."""
    out = [track("active", [(0, f == shown)], f"Body/{f}") for f in FACES]
    out.append(track("active", [(0, oily)], "Body/Oil"))
    return out


def controller(name, comment, params, default, states, transitions):
    scenegen.write_json(scenegen.ANIMATIONS / f"green-{name}.json", {
        "comment": comment, "parameters": [{"name": p, "type": "trigger"} for p in params],
        "defaultState": default, "states": states, "transitions": transitions})
    return f"green-{name}"


def write_animations(camera_start, wall_start):
    calm = clip("calm", 2.4, faces("Calm") + [track("position", [(0, [0, 0]), (1.2, [0, 0.15]), (2.4, [0, 0])],
                                                    "Body")], True, "A creature at ease, bobbing gently.")
    scared = clip("scared", 0.5, faces("Scared") + [track("position", [(0, [0, 0]), (0.12, [0.08, 0]),
                                                                       (0.25, [-0.08, 0]), (0.38, [0.08, 0]),
                                                                       (0.5, [0, 0])], "Body")], True,
                  "Frightened by the oil: wide eyes, trembling.")
    oily = clip("oily", 2.0, faces("Sad", True) + [track("rotation", [(0, 0), (1.0, -4), (2.0, 0)], "Body")], True,
                "Covered in oil and sad, drooping.")
    sad = clip("sad", 2.0, faces("Sad") + [track("rotation", [(0, 0), (1.0, -4), (2.0, 0)], "Body")], True,
               "Sad about the trash, drooping.")
    cheer = clip("cheer", 0.9, faces("Happy") + [
        track("position", [(0, [0, 0]), (0.3, [0, 0.7]), (0.6, [0, 0]), (0.9, [0, 0])], "Body"),
        track("scale", [(0, 1), (0.6, 1), (0.7, [1.15, 0.85]), (0.9, 1)], "Body")], False,
        "Clean and cheering: a jump with a big smile.")
    clean = clip("clean", 1.6, faces("Happy") + [track("rotation", [(0, 0), (0.4, 5), (1.2, -5), (1.6, 0)],
                                                        "Body")], True, "Happy, swaying.")
    controller("creature-oil", "A creature of CleanTheOil: each \"Next\" moves it on, calm, frightened, oily and "
               "sad, then clean and cheering; \"Happy\" (a touch after the win) makes it jump.",
               ["Next", "Happy"], "Calm",
               [{"name": "Calm", "clip": calm}, {"name": "Scared", "clip": scared}, {"name": "Oily", "clip": oily},
                {"name": "Cheer", "clip": cheer}, {"name": "Clean", "clip": clean},
                {"name": "Happy", "clip": cheer}],
               [{"from": "Calm", "to": "Scared", "trigger": "Next"}, {"from": "Scared", "to": "Oily", "trigger": "Next"},
                {"from": "Oily", "to": "Cheer", "trigger": "Next"}, {"from": "Cheer", "to": "Clean", "atEnd": True},
                {"from": "Clean", "to": "Happy", "trigger": "Happy"}, {"from": "Happy", "to": "Clean", "atEnd": True}])
    controller("creature-trash", "A creature of ThrowOutTheTrash: calm, sad at the trash (\"Sad\"), then happy "
               "(\"Happy\", and again at each touch after the win).", ["Sad", "Happy"], "Calm",
               [{"name": "Calm", "clip": calm}, {"name": "Sad", "clip": sad}, {"name": "Happy", "clip": cheer},
                {"name": "Clean", "clip": clean}],
               [{"from": "Calm", "to": "Sad", "trigger": "Sad"}, {"from": "any", "to": "Happy", "trigger": "Happy"},
                {"from": "Happy", "to": "Clean", "atEnd": True}])
    # The opening of CleanTheOil.
    up = clip("camera-surface", 0, [track("position", [(0, [0, camera_start])])], comment="The camera at the surface.")
    down = clip("camera-down", 2.5, [track("position", [(0, [0, camera_start]), (2.5, [0, 0])])],
                comment="The camera follows the oil down to the middle of the sea.")
    controller("camera", "CleanTheOil's camera: at the surface until \"GoDown\", then down to its place.",
               ["GoDown"], "Surface", [{"name": "Surface", "clip": up}, {"name": "GoDown", "clip": down},
                                       {"name": "Down"}],
               [{"from": "Surface", "to": "GoDown", "trigger": "GoDown"}, {"from": "GoDown", "to": "Down", "atEnd": True}])
    wall_up = clip("oilwall-up", 0, [track("position", [(0, [0, wall_start])])], comment="The oil, still above.")
    pour = clip("oilwall-pour", 3.0, [track("position", [(0, [0, wall_start]), (3.0, [0, 0])])],
                comment="The oil pours down over the sea.")
    controller("oilwall", "CleanTheOil's oil wall: pours down on \"GoDown\".", ["GoDown"], "Up",
               [{"name": "Up", "clip": wall_up}, {"name": "Pour", "clip": pour}, {"name": "Down"}],
               [{"from": "Up", "to": "Pour", "trigger": "GoDown"}, {"from": "Pour", "to": "Down", "atEnd": True}])
    tip = clip("barrel-leak", 2.0, [track("rotation", [(0, 0), (0.5, 12), (1.0, -6), (1.5, 18), (2.0, 24)]),
                                    track("position", [(0, [0, 0]), (1.0, [0, -0.15]), (2.0, [0, -0.05])])],
               comment="The barrel rocks on the waves and tips over, leaking.")
    bob = clip("barrel-bob", 2.0, [track("rotation", [(0, 24), (1.0, 30), (2.0, 24)])], True,
               comment="The leaking barrel bobs.")
    controller("barrel", "CleanTheOil's leaking barrel: tips over (then the oil spills), and bobs.", [], "Leak",
               [{"name": "Leak", "clip": tip}, {"name": "Bob", "clip": bob}],
               [{"from": "Leak", "to": "Bob", "atEnd": True}])
    zig = [(0, [-3, 1]), (0.6, [3, 1]), (1.2, [-3, 0]), (1.8, [3, 0]), (2.4, [-3, -1]), (3.0, [3, -1])]
    wipe = clip("sponge-wipe", 3.2, [track("position", zig), track("alpha", [(0, 0), (0.2, 1), (3.0, 1), (3.2, 0)])],
                comment="The hint: a sponge wiping a zigzag.")
    gone = clip("sponge-gone", 4.0, [track("alpha", [(0, 0)])], comment="The hint resting between two wipes.")
    controller("sponge", "CleanTheOil's hint: the sponge wipes a zigzag, rests, and wipes again.", [], "Wipe",
               [{"name": "Wipe", "clip": wipe}, {"name": "Rest", "clip": gone}],
               [{"from": "Wipe", "to": "Rest", "atEnd": True}, {"from": "Rest", "to": "Wipe", "atEnd": True}])
    # ThrowOutTheTrash.
    hidden = clip("trash-hidden", 0, [track("alpha", [(0, 0)], "Picture")], comment="Not yet dropped in.")
    drop = clip("trash-drop", 1.0, [
        track("position", [(0, [0, 4]), (0.7, [0, 0])], "Picture"),
        track("alpha", [(0, 0), (0.2, 1)], "Picture"),
        track("scale", [(0.7, 1), (0.8, [1.15, 0.85]), (1.0, 1)], "Picture")],
        comment="Sinks in from above and lands with a squash (only the picture moves: the piece lies where it lands).")
    controller("trash", "A piece of trash: hidden until \"Drop\".", ["Drop"], "Hidden",
               [{"name": "Hidden", "clip": hidden}, {"name": "Drop", "clip": drop}, {"name": "Idle"}],
               [{"from": "Hidden", "to": "Drop", "trigger": "Drop"}, {"from": "Drop", "to": "Idle", "atEnd": True}])
    controller("bin", "The green bin: pops in, swells while a piece is over it, and shrinks away at the end.",
               ["Appear", "Disappear", "Bigger", "Smaller"], "Hidden",
               [{"name": "Hidden", "clip": "hidden"}, {"name": "Appear", "clip": "pop-in"}, {"name": "Idle"},
                {"name": "Big", "clip": "bigger"}, {"name": "BigBack", "clip": "bigger-back"},
                {"name": "Disappear", "clip": "shrink-away"}],
               [{"from": "Hidden", "to": "Appear", "trigger": "Appear"}, {"from": "Appear", "to": "Idle", "atEnd": True},
                {"from": "Idle", "to": "Big", "trigger": "Bigger"}, {"from": "Big", "to": "BigBack", "trigger": "Smaller"},
                {"from": "BigBack", "to": "Idle", "atEnd": True}, {"from": "any", "to": "Disappear", "trigger": "Disappear"}])
    kelp_hidden = clip("kelp-hidden", 0, [track("position", [(0, [0, -11])])], comment="The kelp, below the sea floor.")
    rise = clip("kelp-rise", 1.0, [track("position", [(0, [0, -11]), (1.0, [0, 0])])], comment="The kelp grows up.")
    sink = clip("kelp-sink", 1.0, [track("position", [(0, [0, 0]), (1.0, [0, -11])])], comment="The kelp goes away.")
    controller("kelp", "ThrowOutTheTrash's kelp backdrop: rises on \"Appear\", sinks on \"Disappear\".",
               ["Appear", "Disappear"], "Hidden",
               [{"name": "Hidden", "clip": kelp_hidden}, {"name": "Appear", "clip": rise}, {"name": "Idle"},
                {"name": "Disappear", "clip": sink}, {"name": "Gone", "clip": kelp_hidden}],
               [{"from": "Hidden", "to": "Appear", "trigger": "Appear"}, {"from": "Appear", "to": "Idle", "atEnd": True},
                {"from": "any", "to": "Disappear", "trigger": "Disappear"},
                {"from": "Disappear", "to": "Gone", "atEnd": True}])


# --- scenes --------------------------------------------------------------------------------------------------


def creature(s, name, kind, component, position, order, scale=1.0):
    w, h, (fx, fy), fscale = CREATURES[kind]
    comp = {"type": component, "fields": {"_audioToPlay": BUBBLE_TOUCH}}
    s.add(name, kind.capitalize(), [
        {"type": "Animator", "fields": {"_controller": "green-creature-oil" if component == "CleanTheOilCharacter"
                                        else "green-creature-trash"}},
        comp, {"type": "CircleCollider2D", "fields": {"_radius": round(min(w, h) / 200, 2)}}],
        transform={"position": list(position), "scale": [scale, scale]})
    s.add(f"{name}-body", "Body", [{"type": "SpriteRenderer", "fields": {"_sprite": f"green/{kind}",
                                                                          "_sortingOrder": order}}], parent=name)
    for f in FACES:
        s.add(f"{name}-{f.lower()}", f, [{"type": "SpriteRenderer", "fields": {
            "_sprite": f"green/face_{f.lower()}", "_sortingOrder": order + 1}}], parent=f"{name}-body",
            active=f == "Calm", transform={"position": [fx / 100, -fy / 100], "scale": [fscale, fscale]})
    s.add(f"{name}-oil", "Oil", [{"type": "SpriteRenderer", "fields": {"_sprite": "green/oil_stain",
                                                                        "_sortingOrder": order + 2}}],
          parent=f"{name}-body", active=False, transform={"scale": [w / 260, h / 190]})
    return name


def max_view():
    """The largest half-height and half-width the camera shows from 4:3 to 21:9 for the play area."""
    sizes = [(scenegen.fit_orthographic_size(OIL_AREA, a), a) for a in (scenegen.NARROWEST, 16 / 10, 16 / 9,
                                                                         scenegen.WIDEST)]
    return max(h for h, _ in sizes), max(h * a for h, a in sizes)


# The surface picture's height in its pixels: the view at the surface with a margin.
SURFACE_H = int((2 * 5.5 + 1) * 100)

# The creatures of CleanTheOil and their reach: they stay clear of the corner buttons on every screen.
OIL_AREA = (-4.5, -2.9, 2.9, 3.0)
OIL_CREATURES = [("turtle", (-3.0, -1.1), 0.95), ("dolphin", (0.2, 1.5), 0.95), ("clownfish", (1.9, -1.6), 0.9)]


def write_oil_scene():
    half_h, half_w = max_view()
    oil_w, oil_h = math.ceil(2 * half_w + 0.6), round(2 * half_h + 0.4, 1)
    camera_start = round(oil_h / 2 + half_h + 0.3, 2)
    s = scenegen.game_scene("CleanTheOilController", player=None, hint_kind=None, area=OIL_AREA,
                            introduction="voices/CleanTheOilIntro",
                            background_scale=[scenegen.backdrop_scale(18, 10, OIL_AREA)] * 2)
    # The opening looks at the surface from the camera's first place.
    s.find("camera")["components"].append({"type": "Animator", "fields": {
        "_controller": "green-camera", "_stateHooks": [{"_state": "GoDown", "_hook": "InvokeAfterAnimation"}]}})
    s.find("camera")["components"].append({"type": "InvokeAfterAnimation", "fields": {"_methodToInvoke": "OilDown"}})
    f = s.controller_fields
    f.update({"_oilColliderTemplate": "oil-target", "_paintManager": "oil", "_cameraAnimator": "camera",
              "_oilWallAnimator": "oil-wall", "_cinematicObjects": "cinematic", "_trailHelp": "trail", "_step": 2,
              "_characters": [creature(s, f"creature-{k}", k, "CleanTheOilCharacter", (x, y, 0), 10, sc)
                              for k, (x, y), sc in OIL_CREATURES]})
    # The oil over the whole view; the child's strokes erase it with a brush a grid step wide.
    s.add("oil", "OilLayer", [{"type": "SpriteRenderer", "fields": {"_sprite": "green/oil", "_sortingOrder": 20}},
                         {"type": "PaintLayer", "fields": {"_resolution": 20, "_brushSize": 2.0, "_erase": True,
                                                           "_startFromSprite": True, "_inputEnabled": False}}],
          transform={"position": [0, 0, -0.5]})
    # What only the opening shows: the surface with the leaking barrel and the pouring oil wall.
    s.add("cinematic", "Cinematic", [])
    # The water's soft gradient is rasterised at a quarter of its size (a sixteenth of the bytes, the same
    # look); it covers the whole view, so it is copied, not blended. The oil wall stays sharp: stretching a
    # blended picture every frame costs the software renderer more than its raster saves.
    s.add("surface", "Surface", [{"type": "SpriteRenderer", "fields": {"_sprite": "green/surface",
                                                                        "_sortingOrder": -90, "_rasterScale": 0.25}}],
          parent="cinematic", transform={"position": [0, camera_start + 0.5, 4]})
    # The sky's band, its top where the surface picture's top is.
    surface_h = SURFACE_H / 100
    sky_y = round(camera_start + 0.5 + surface_h / 2 - sky_band(SURFACE_H) / 200, 3)
    s.add("sky", "Sky", [{"type": "SpriteRenderer", "fields": {"_sprite": "green/sky", "_sortingOrder": 28}}],
          parent="cinematic", transform={"position": [0, sky_y, -0.9]})
    s.add("barrel", "Barrel", [{"type": "SpriteRenderer", "fields": {"_sprite": "green/barrel", "_sortingOrder": 30}},
                               {"type": "Animator", "fields": {"_controller": "green-barrel", "_stateHooks": [
                                   {"_state": "Leak", "_hook": "InvokeAfterAnimation"}]}},
                               {"type": "InvokeAfterAnimation", "fields": {"_methodToInvoke": "SpillOil"}}],
          parent="cinematic", transform={"position": [-1.5, camera_start + 3.4, -1]})
    # The pouring wall reaches from the sea's bottom edge to above the waterline once it is down, and
    # starts with its dripping edge just under the barrel.
    wall_h = round(oil_h / 2 + camera_start + half_h + 1, 1)
    wall_start = round(camera_start + half_h - 1.0 + oil_h / 2, 2)
    s.add("oil-wall", "OilWall", [{"type": "SpriteRenderer", "fields": {"_sprite": "green/oil_wall",
                                                                         "_sortingOrder": 25}},
                                  {"type": "Animator", "fields": {"_controller": "green-oilwall"}}],
          parent="cinematic", transform={"position": [0, round(-oil_h / 2 + wall_h / 2, 2), -0.8]})
    # The hint: a sponge that wipes a zigzag once play starts.
    s.add("trail", "TrailHint", [{"type": "SpriteRenderer", "fields": {"_sprite": "green/sponge", "_sortingOrder": 60}},
                                 {"type": "Animator", "fields": {"_controller": "green-sponge"}}],
          active=False, transform={"position": [0, 0, -1], "scale": [0.8, 0.8]})
    # One invisible target: the grid cell from its point up and to the right.
    s.add("oil-target", "OilTarget", [{"type": "OilCollider"},
                                      {"type": "BoxCollider2D", "fields": {"_size": [2, 2], "_offset": [1, 1],
                                                                           "_isTrigger": True}}], template=True)
    s.write(scenegen.SCENES / "CleanTheOil.json",
            header="CleanTheOil: written by game/games/green/tools/make_green.py; edit the script, not this file.")
    return (oil_w, oil_h, wall_h, camera_start, wall_start)


TRASH = ["bottle", "can", "bag", "yoghurt", "straw", "boot", "tyre", "net"]
TRASH_POINTS = [(-4.6, 0.3), (-2.4, -0.6), (-0.3, 0.5), (1.6, -0.4), (-3.8, -2.4), (-1.2, -2.3)]
BIN_AT = (4.3, -1.2)
TRASH_AREA = (-5.6, -3.3, 5.6, 3.4)
TRASH_CREATURES = [("turtle", (-3.6, 2.3), 0.75), ("dolphin", (0.0, 2.5), 0.75), ("clownfish", (3.5, 2.3), 0.75)]


def write_trash_scene():
    s = scenegen.game_scene("ThrowOutTheTrashController", area=TRASH_AREA, hint_position=(0, 0, -1.5),
                            introduction="voices/ThrowOutTheTrashIntro",
                            background_scale=[scenegen.backdrop_scale(18, 10, TRASH_AREA)] * 2)
    half_h = max(scenegen.fit_orthographic_size(TRASH_AREA, a) for a in (scenegen.NARROWEST, scenegen.WIDEST))
    kelp_scale = scenegen.backdrop_scale(24, 10, TRASH_AREA)
    s.add("kelp", "GreenWall", [{"type": "SpriteRenderer", "fields": {"_sprite": "green/kelp", "_sortingOrder": -60}},
                                {"type": "Animator", "fields": {"_controller": "green-kelp"}}],
          transform={"position": [0, 0, 3], "scale": [kelp_scale, kelp_scale]})
    s.add("bin", "TrashCan", [{"type": "TrashCan", "fields": {"_particles": "bin-bubbles"}},
                              {"type": "Animator", "fields": {"_controller": "green-bin"}},
                              {"type": "BoxCollider2D", "fields": {"_size": [2.4, 2.8], "_isTrigger": True}}],
          tag="Player", transform={"position": [BIN_AT[0], BIN_AT[1], 0.2]})
    s.add("bin-picture", "Picture", [{"type": "SpriteRenderer", "fields": {"_sprite": "green/bin",
                                                                            "_sortingOrder": 8}}], parent="bin")
    s.add("bin-bubbles", "Bubbles", [scenegen.particles(burst=36, color2="#BDF2FF", lifetime=1.2, speed=2.6, size=0.28,
                                                        radius=0.8, duration=0.3, gravity=-1.5, order=40)],
          parent="bin", transform={"position": [0, 1.2, -0.1]})
    s.add("trash", "Trash", [{"type": "Trash", "fields": {"_picture": "trash-picture"}},
                             {"type": "Animator", "fields": {"_controller": "green-trash"}},
                             {"type": "CircleCollider2D", "fields": {"_radius": 0.75}}], template=True)
    s.add("trash-picture", "Picture", [{"type": "SpriteRenderer", "fields": {"_sprite": "green/trash_bottle",
                                                                              "_sortingOrder": 12}}],
          parent="trash", transform={"scale": [0.8, 0.8]})
    f = s.controller_fields
    f.update({"_positions": [[x, y, 0] for x, y in TRASH_POINTS], "_trashTemplate": "trash",
              "_trashSprites": [f"green/trash_{t}" for t in TRASH],
              "_characters": [creature(s, f"creature-{k}", k, "GameCharacter", (x, y, 0.5), 4, sc)
                              for k, (x, y), sc in TRASH_CREATURES],
              "_greenWall": "kelp", "_trashcan": "bin", "_help": "hint"})
    s.write(scenegen.SCENES / "ThrowOutTheTrash.json",
            header="ThrowOutTheTrash: written by game/games/green/tools/make_green.py; edit the script, not this "
                   "file.")
    return half_h


INTROS = {
    "CleanTheOilIntro": {"en": "Oh no, oil! Wipe it away with your fingers.",
                         "fr": "Oh non, du pétrole ! Essuie-le avec tes doigts.",
                         "es": "¡Oh, no, petróleo! Límpialo con los dedos.",
                         "de": "Oh nein, Öl! Wisch es mit deinen Fingern weg."},
    "ThrowOutTheTrashIntro": {"en": "Put all the trash in the green bin.",
                              "fr": "Mets tous les déchets dans la poubelle verte.",
                              "es": "Pon toda la basura en el cubo verde.",
                              "de": "Wirf den ganzen Müll in die grüne Tonne."},
}


def write_strings():
    def change(code, tables):
        for name, texts in INTROS.items():
            tables["Voices"][name] = texts[code]
    scenegen.update_strings(change)


def write_art(oil_w, oil_h, wall_h):
    SPRITES.mkdir(parents=True, exist_ok=True)
    write("turtle", turtle_body())
    write("dolphin", dolphin_body())
    write("clownfish", clownfish_body())
    for f in FACES:
        write(f"face_{f.lower()}", face(f.lower()))
    write("oil_stain", oil_stain())
    write("oil", oil_sheet(int(oil_w * 100), int(oil_h * 100)))
    write("oil_wall", oil_sheet(int(oil_w * 100), int(wall_h * 100), drips=True))
    write("barrel", barrel())
    write("surface", surface(int(oil_w * 100), SURFACE_H))
    write("sky", surface(int(oil_w * 100), SURFACE_H, sky=True))
    write("sponge", sponge())
    for name, text in trash_svgs().items():
        write(f"trash_{name}", text)
    write("bin", bin_svg())
    write("kelp", kelp(2400, 1000))
    tiles = scenegen.ASSETS / "sprites" / "tiles" / "games"
    tiles.mkdir(parents=True, exist_ok=True)
    for game in ("CleanTheOil", "ThrowOutTheTrash"):
        (tiles / f"{game}.svg").write_text(tile(game), encoding="utf-8")


if __name__ == "__main__":
    oil_w, oil_h, wall_h, camera_start, wall_start = write_oil_scene()
    write_trash_scene()
    write_animations(camera_start, wall_start)
    write_art(oil_w, oil_h, wall_h)
    write_strings()
