"""The card games' pictures, in the game's one style: a dark plum outline, a soft top-lit gradient, a drop
shadow below and a white shine. Every function returns an SVG document as a string.

Sizes: 100 viewBox units per world unit. Cards are 220 x 290; the pictures on them 160 x 160. Arcs are never
drawn under a scale transform (the loader draws them unscaled), and gradients use percentages only."""
import math

INK = "#5A2340"
SHADOW = "#0B2440"


def lighter(colour, amount):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    mix = lambda c: round(c + (255 - c) * amount)  # noqa: E731
    return f"#{mix(r):02X}{mix(g):02X}{mix(b):02X}"


def darker(colour, amount):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    mix = lambda c: round(c * (1 - amount))  # noqa: E731
    return f"#{mix(r):02X}{mix(g):02X}{mix(b):02X}"


def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}">'
            f'{"<defs>" + defs + "</defs>" if defs else ""}{body}</svg>\n')


def gradient(gid, colour, top=0.4):
    return (f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="0%" y2="100%">'
            f'<stop offset="0%" stop-color="{lighter(colour, top)}"/><stop offset="100%" stop-color="{colour}"/>'
            f'</linearGradient>')


def poly(points):
    return "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in points) + " Z"


def rounded_rect(x0, y0, x1, y1, r):
    return (f"M{x0 + r} {y0} H{x1 - r} Q{x1} {y0} {x1} {y0 + r} V{y1 - r} Q{x1} {y1} {x1 - r} {y1} "
            f"H{x0 + r} Q{x0} {y1} {x0} {y1 - r} V{y0 + r} Q{x0} {y0} {x0 + r} {y0} Z")


def filled(path, colour, gid, width=8, even=False, shadow=True):
    """A filled outline with its shadow and gradient (the gradient `gid` must be in the defs)."""
    rule = ' fill-rule="evenodd"' if even else ""
    out = f'<path d="{path}" transform="translate(0 6)" fill="{SHADOW}" fill-opacity="0.22"{rule}/>' if shadow else ""
    return out + (f'<path d="{path}" fill="url(#{gid})" stroke="{INK}" stroke-width="{width}" '
                  f'stroke-linejoin="round"{rule}/>')


# --- the ten shapes -------------------------------------------------------------------------------------

def star_points(r_out, r_in, n=5):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(-90 + 180 * i / n)
        pts.append((r * math.cos(a), r * math.sin(a)))
    return pts


def flower_points(r, petals=6, depth=0.3, steps=144):
    pts = []
    for i in range(steps):
        a = 2 * math.pi * i / steps
        rr = r * (1 - depth * (1 - abs(math.cos(petals * a / 2))))
        pts.append((rr * math.cos(a - math.pi / 2), rr * math.sin(a - math.pi / 2)))
    return pts


# name: (path centred on 0 within about -66..66, colour)
SHAPES = {
    "circle": ("M-64 0 A64 64 0 1 0 64 0 A64 64 0 1 0 -64 0 Z", "#FF6B6B"),
    "square": (rounded_rect(-58, -58, 58, 58, 12), "#4D96FF"),
    "triangle": (poly([(0, -64), (68, 56), (-68, 56)]), "#6BCB77"),
    "star": (poly(star_points(70, 30)), "#FFD93D"),
    "heart": ("M0 60 C-30 38 -68 14 -66 -22 C-64 -48 -40 -60 -20 -56 C-10 -53 -3 -46 0 -38 "
              "C3 -46 10 -53 20 -56 C40 -60 64 -48 66 -22 C68 14 30 38 0 60 Z", "#FF5DA2"),
    "diamond": (poly([(0, -68), (50, 0), (0, 68), (-50, 0)]), "#3FD0D4"),
    "flower": (poly(flower_points(68)), "#C780FA"),
    "crescent": ("M22 -62 A64 64 0 1 0 22 62 A82 82 0 0 1 22 -62 Z", "#FFB020"),
    "cross": (poly([(-21, -64), (21, -64), (21, -21), (64, -21), (64, 21), (21, 21), (21, 64), (-21, 64),
                    (-21, 21), (-64, 21), (-64, -21), (-21, -21)]), "#00BBF9"),
    "arrow": (poly([(-66, -20), (8, -20), (8, -50), (68, 0), (8, 50), (8, 20), (-66, 20)]), "#FF7F50"),
}


def shape_svg(name):
    path, colour = SHAPES[name]
    shine = ('<ellipse cx="-24" cy="-28" rx="16" ry="9" transform="rotate(-35 -24 -28)" fill="#FFFFFF" '
             'fill-opacity="0.5"/>')
    return svg(160, 160, f'<g transform="translate(80 80)">{filled(path, colour, "g")}{shine}</g>',
               gradient("g", colour))


# --- sea animals -----------------------------------------------------------------------------------------

def eye(x, y, r=9):
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" stroke="{INK}" stroke-width="4"/>'
            f'<circle cx="{x + 1.5}" cy="{y + 1}" r="{r * 0.55:.1f}" fill="{INK}"/>'
            f'<circle cx="{x - r * 0.2:.1f}" cy="{y - r * 0.3:.1f}" r="{r * 0.2:.1f}" fill="#FFFFFF"/>')


def smile(x, y, w=12):
    return (f'<path d="M{x - w} {y} Q{x} {y + w * 0.8:.1f} {x + w} {y}" fill="none" stroke="{INK}" stroke-width="5" '
            f'stroke-linecap="round"/>')


def blush(x, y):
    return f'<ellipse cx="{x}" cy="{y}" rx="8" ry="5" fill="#FF6F91" fill-opacity="0.45"/>'


def tube(path, colour, width):
    """A thick rounded stroke with an outline: tentacles, a seahorse's body."""
    return (f'<path d="{path}" fill="none" stroke="{INK}" stroke-width="{width + 10}" stroke-linecap="round" '
            f'stroke-linejoin="round"/><path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def animal_fish():
    c = "#FF9F1C"
    body = "M-58 0 Q-30 -46 16 -40 Q54 -34 62 0 Q54 34 16 40 Q-30 46 -58 0 Z"
    tail = "M-50 0 L-76 -32 Q-70 0 -76 32 Z"
    fin = "M-6 -40 Q6 -62 28 -58 Q22 -44 18 -38 Z"
    stripes = "".join(f'<path d="M{x} -36 Q{x + 10} 0 {x} 36" fill="none" stroke="#FFFFFF" stroke-width="7" '
                      f'stroke-opacity="0.6" stroke-linecap="round"/>' for x in (-18, 4))
    return (filled(tail, darker(c, 0.1), "g2") + filled(fin, darker(c, 0.1), "g2", shadow=False) +
            filled(body, c, "g") + stripes + eye(34, -8, 10) + smile(40, 14, 8)), [("g", c), ("g2", darker(c, 0.1))]


def animal_crab():
    c = "#FF5A5F"
    legs = "".join(tube(f"M{s * 30} {y} L{s * 62} {y + 16}", c, 8) for s in (-1, 1) for y in (8, 22))
    claws = "".join(tube(f"M{s * 36} -10 L{s * 52} -36", c, 10) +
                    filled(f"M{s * 52} -36 m-16 0 a16 16 0 1 0 32 0 a16 16 0 1 0 -32 0 Z", c, "g", 6, shadow=False)
                    for s in (-1, 1))
    notch = "".join(f'<path d="M{s * 52} -52 L{s * 52} -36" stroke="{INK}" stroke-width="5"/>' for s in (-1, 1))
    body = "M-46 10 Q-46 -30 0 -30 Q46 -30 46 10 Q46 40 0 40 Q-46 40 -46 10 Z"
    stalks = "".join(f'<path d="M{x} -28 L{x} -46" stroke="{INK}" stroke-width="6"/>' for x in (-14, 14))
    return (legs + claws + notch + stalks + filled(body, c, "g") + eye(-14, -48, 9) + eye(14, -48, 9) +
            smile(0, 6, 12) + blush(-26, 10) + blush(26, 10)), [("g", c)]


def animal_starfish():
    c = "#FF8FAB"
    path = poly(star_points(68, 32))
    dots = "".join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="4" fill="#FFFFFF" fill-opacity="0.7"/>'
                   for x, y in star_points(44, 0)[::2])
    return (f'<path d="{path}" transform="translate(0 6)" fill="{SHADOW}" fill-opacity="0.22" stroke="{SHADOW}" '
            f'stroke-opacity="0.22" stroke-width="22" stroke-linejoin="round"/>'
            f'<path d="{path}" fill="url(#g)" stroke="{INK}" stroke-width="22" stroke-linejoin="round"/>'
            f'<path d="{path}" fill="url(#g)" stroke="url(#g)" stroke-width="8" stroke-linejoin="round"/>' + dots +
            eye(-12, -4, 8) + eye(12, -4, 8) + smile(0, 14, 8)), [("g", c)]


def animal_seahorse():
    c = "#FFC93C"
    body = tube("M4 -30 Q34 -8 14 22 Q-6 50 18 62 Q34 68 30 52", c, 30)
    fin = filled("M-8 4 Q-34 -4 -30 22 Q-20 16 -6 18 Z", "#FF9F1C", "g2", 6, shadow=False)
    head = filled("M-10 -44 m-26 0 a26 24 0 1 0 52 0 a26 24 0 1 0 -52 0 Z", c, "g", 7, shadow=False)
    snout = filled("M-30 -46 L-58 -50 Q-62 -40 -58 -34 L-30 -34 Z", c, "g", 6, shadow=False)
    crest = "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="#FF9F1C" stroke="{INK}" stroke-width="4"/>'
                    for x, y in ((6, -68), (20, -58), (30, -42)))
    return crest + fin + body + snout + head + eye(-8, -48, 9) + blush(-20, -34), [("g", c), ("g2", "#FF9F1C")]


def animal_turtle():
    c, skin = "#2EC4B6", "#9BE15D"
    flippers = "".join(filled(f"M{x} {y} m-16 0 a16 10 0 1 0 32 0 a16 10 0 1 0 -32 0 Z", skin, "g2", 6,
                              shadow=False) for x, y in ((-40, -26), (40, -26), (-40, 34), (40, 34)))
    head = filled("M56 0 m-18 0 a18 18 0 1 0 36 0 a18 18 0 1 0 -36 0 Z", skin, "g2", 6, shadow=False)
    shell = "M-54 4 Q-54 -46 0 -46 Q54 -46 54 4 Q54 40 0 40 Q-54 40 -54 4 Z"
    hexes = "".join(f'<path d="{poly([(x + 13 * math.cos(math.radians(60 * k)), y + 13 * math.sin(math.radians(60 * k))) for k in range(6)])}" '
                    f'fill="#FFFFFF" fill-opacity="0.3" stroke="{INK}" stroke-width="4"/>'
                    for x, y in ((0, -8), (-26, -2), (26, -2), (-13, 18), (13, 18), (0, -30)))
    return flippers + head + filled(shell, c, "g") + hexes + eye(60, -4, 7) + smile(62, 8, 6), [("g", c), ("g2", skin)]


def animal_octopus():
    c = "#9D4EDD"
    arms = "".join(tube(f"M{x} 10 Q{x + s * 10} 40 {x - s * 6} 58 Q{x - s * 14} 66 {x - s * 4} 70", c, 16)
                   for x, s in ((-36, -1), (-14, 1), (14, -1), (36, 1)))
    head = "M-46 10 Q-50 -64 0 -64 Q50 -64 46 10 Q0 24 -46 10 Z"
    spots = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" fill-opacity="0.35"/>'
                    for x, y, r in ((-22, -40, 7), (18, -48, 5), (28, -26, 6)))
    return arms + filled(head, c, "g") + spots + eye(-16, -14, 10) + eye(16, -14, 10) + smile(0, 2, 9) + \
        blush(-30, -2) + blush(30, -2), [("g", c)]


def animal_jellyfish():
    c = "#FF70A6"
    strands = "".join(tube(f"M{x} 4 Q{x + 12} 24 {x} 42 Q{x - 12} 58 {x} 70", "#FFB3D1", 9)
                      for x in (-30, -10, 10, 30))
    dome = "M-56 8 Q-58 -62 0 -62 Q58 -62 56 8 Q44 0 28 8 Q14 0 0 8 Q-14 0 -28 8 Q-44 0 -56 8 Z"
    return strands + filled(dome, c, "g") + eye(-16, -24, 9) + eye(16, -24, 9) + smile(0, -8, 9) + \
        blush(-32, -12) + blush(32, -12), [("g", c)]


def animal_whale():
    c = "#4D96FF"
    spout = tube("M-6 -44 Q-8 -62 -20 -70 M-6 -44 Q-2 -64 6 -72 M-6 -44 Q6 -58 20 -64", "#BDE0FE", 8)
    body = ("M-66 10 Q-66 -40 -6 -40 Q56 -40 62 -6 Q70 12 78 -6 Q84 -22 76 -30 Q92 -24 88 2 Q84 28 64 30 "
            "Q40 46 -6 46 Q-66 46 -66 10 Z")
    belly = '<path d="M-52 26 Q-6 50 46 30" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-opacity="0.6" stroke-linecap="round"/>'
    return spout + filled(body, c, "g") + belly + eye(-34, -6, 9) + smile(-30, 12, 9) + blush(-48, 8), [("g", c)]


ANIMALS = {"fish": animal_fish, "crab": animal_crab, "starfish": animal_starfish, "seahorse": animal_seahorse,
           "turtle": animal_turtle, "octopus": animal_octopus, "jellyfish": animal_jellyfish,
           "whale": animal_whale}


def animal_svg(name):
    body, grads = ANIMALS[name]()
    return svg(160, 160, f'<g transform="translate(80 84)">{body}</g>', "".join(gradient(g, c) for g, c in grads))


# --- digits and letters: round strokes in a 100 x 140 box ---------------------------------------------------

GLYPHS = {
    "0": ["M50 10 A32 60 0 0 1 50 130 A32 60 0 0 1 50 10 Z"],
    "1": ["M28 36 L58 10 L58 130"],
    "2": ["M16 40 Q18 10 50 10 Q84 10 84 42 Q84 66 50 92 L16 130 L86 130"],
    "3": ["M18 22 Q34 8 52 10 Q82 12 82 38 Q82 66 48 68 Q86 70 86 100 Q86 132 50 132 Q26 132 14 116"],
    "4": ["M66 130 L66 10 L12 96 L90 96"],
    "5": ["M80 10 L26 10 L20 64 Q34 54 52 56 Q86 60 86 94 Q86 132 50 132 Q26 132 14 118"],
    "6": ["M76 16 Q62 8 50 10 Q14 16 14 78 Q14 132 50 132 Q86 132 86 98 Q86 64 50 64 Q24 64 16 86"],
    "7": ["M14 10 L86 10 L40 130"],
    "8": ["M50 66 Q18 62 18 38 Q18 10 50 10 Q82 10 82 38 Q82 62 50 66 Q14 70 14 100 Q14 132 50 132 "
          "Q86 132 86 100 Q86 70 50 66 Z"],
    "9": ["M84 54 Q76 76 50 76 Q16 76 16 44 Q16 10 50 10 Q86 10 86 56 Q86 118 58 130 Q40 136 24 126"],
    "A": ["M12 130 L50 10 L88 130", "M26 88 L74 88"],
    "B": ["M20 130 L20 10 L54 10 Q82 10 82 38 Q82 66 54 66 L20 66", "M54 66 Q88 66 88 98 Q88 130 54 130 L20 130"],
    "C": ["M84 28 Q72 10 52 10 Q14 10 14 70 Q14 130 52 130 Q72 130 84 112"],
    "D": ["M20 10 L20 130 L46 130 Q86 130 86 70 Q86 10 46 10 Z"],
    "E": ["M82 10 L20 10 L20 130 L82 130", "M20 70 L70 70"],
    "F": ["M82 10 L20 10 L20 130", "M20 68 L70 68"],
    "G": ["M84 28 Q72 10 52 10 Q14 10 14 70 Q14 130 52 130 Q86 130 86 76 L56 76"],
    "H": ["M18 10 L18 130", "M82 10 L82 130", "M18 70 L82 70"],
    "I": ["M50 10 L50 130", "M28 10 L72 10", "M28 130 L72 130"],
    "J": ["M40 10 L84 10", "M66 10 L66 96 Q66 130 40 130 Q18 130 14 108"],
    "K": ["M20 10 L20 130", "M82 10 L22 78", "M42 56 L84 130"],
    "L": ["M22 10 L22 130 L82 130"],
    "M": ["M12 130 L16 10 L50 84 L84 10 L88 130"],
    "N": ["M18 130 L18 10 L82 130 L82 10"],
    "O": ["M50 10 A40 60 0 0 1 50 130 A40 60 0 0 1 50 10 Z"],
    "P": ["M20 130 L20 10 L54 10 Q84 10 84 42 Q84 74 54 74 L20 74"],
    "Q": ["M50 10 A40 60 0 0 1 50 130 A40 60 0 0 1 50 10 Z", "M60 100 L90 136"],
    "R": ["M20 130 L20 10 L54 10 Q84 10 84 42 Q84 74 54 74 L20 74", "M50 74 L86 130"],
    "S": ["M82 26 Q70 10 50 10 Q18 10 18 38 Q18 62 50 70 Q84 78 84 102 Q84 130 50 130 Q26 130 14 112"],
    "T": ["M10 10 L90 10", "M50 10 L50 130"],
    "U": ["M18 10 L18 90 Q18 130 50 130 Q82 130 82 90 L82 10"],
    "V": ["M12 10 L50 130 L88 10"],
    "W": ["M6 10 L28 130 L50 50 L72 130 L94 10"],
    "X": ["M16 10 L84 130", "M84 10 L16 130"],
    "Y": ["M14 10 L50 70 L86 10", "M50 70 L50 130"],
    "Z": ["M16 10 L84 10 L16 130 L84 130"],
}

GLYPH_COLOURS = ["#FF6B6B", "#FF9F1C", "#FFC93C", "#6BCB77", "#2EC4B6", "#4D96FF", "#9D4EDD", "#FF5DA2"]


def glyph_body(char, colour):
    strokes = GLYPHS[char]
    out = ""
    for d in strokes:
        out += (f'<path d="{d}" transform="translate(0 6)" fill="none" stroke="{SHADOW}" stroke-opacity="0.22" '
                f'stroke-width="34" stroke-linecap="round" stroke-linejoin="round"/>')
    for d in strokes:
        out += (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="34" stroke-linecap="round" '
                f'stroke-linejoin="round"/>')
    for d in strokes:
        out += (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="20" stroke-linecap="round" '
                f'stroke-linejoin="round"/>')
    for d in strokes:
        out += (f'<path d="{d}" fill="none" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="5" '
                f'stroke-linecap="round" stroke-linejoin="round" transform="translate(-3 -4)"/>')
    return out


def glyph_svg(char, index):
    colour = GLYPH_COLOURS[index % len(GLYPH_COLOURS)]
    return svg(160, 160, f'<g transform="translate(30 10)">{glyph_body(char, colour)}</g>')


# --- the card, the mermaid and her bubble --------------------------------------------------------------------

def scallop(x, y, r, rotation):
    fan = f"M0 {r * 0.9:.1f} L{-r:.1f} {-r * 0.1:.1f} Q{-r * 0.8:.1f} {-r:.1f} 0 {-r:.1f} Q{r * 0.8:.1f} {-r:.1f} {r:.1f} {-r * 0.1:.1f} Z"
    ribs = "".join(f'<path d="M0 {r * 0.85:.1f} L{r * math.sin(math.radians(a)):.1f} {-r * math.cos(math.radians(a)) * 0.9:.1f}" '
                   f'stroke="#1B6F9A" stroke-width="3" stroke-opacity="0.6"/>' for a in (-50, -25, 0, 25, 50))
    return (f'<g transform="translate({x} {y}) rotate({rotation})"><path d="{fan}" fill="#BDE8F7" '
            f'stroke="#1B6F9A" stroke-width="4" stroke-linejoin="round"/>{ribs}</g>')


def card_back_svg():
    outer = rounded_rect(8, 8, 212, 282, 26)
    inner = rounded_rect(24, 24, 196, 266, 16)
    shells = "".join(scallop(x, y, 22, rot) for x, y, rot in
                     ((60, 66, -12), (160, 66, 12), (110, 110, 0), (60, 160, 10), (160, 160, -10), (110, 206, 0),
                      (60, 248, -8), (160, 248, 8)))
    return svg(220, 290, f'<path d="{outer}" transform="translate(0 6)" fill="{SHADOW}" fill-opacity="0.25"/>'
                         f'<path d="{outer}" fill="url(#b)" stroke="{INK}" stroke-width="8"/>'
                         f'<path d="{inner}" fill="none" stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="5" '
                         f'stroke-dasharray="14 8" stroke-linecap="round"/>{shells}'
                         f'<ellipse cx="80" cy="34" rx="44" ry="8" fill="#FFFFFF" fill-opacity="0.35"/>',
               '<linearGradient id="b" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#5CC8F0"/>'
               '<stop offset="100%" stop-color="#2276B8"/></linearGradient>')


def card_front_svg():
    outer = rounded_rect(8, 8, 212, 282, 26)
    inner = rounded_rect(22, 22, 198, 268, 16)
    return svg(220, 290, f'<path d="{outer}" transform="translate(0 6)" fill="{SHADOW}" fill-opacity="0.25"/>'
                         f'<path d="{outer}" fill="url(#f)" stroke="{INK}" stroke-width="8"/>'
                         f'<path d="{inner}" fill="none" stroke="#F2C6A0" stroke-width="5"/>'
                         f'<ellipse cx="80" cy="34" rx="44" ry="8" fill="#FFFFFF" fill-opacity="0.6"/>',
               '<linearGradient id="f" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#FFFDF6"/>'
               '<stop offset="100%" stop-color="#FFE9C9"/></linearGradient>')


def mermaid_svg():
    tail = "M96 196 Q70 250 104 292 Q118 308 104 322 Q132 318 150 330 Q146 300 128 288 Q110 250 140 196 Z"
    fin = "M104 322 Q80 336 72 356 Q100 352 118 336 Q136 352 164 356 Q156 334 132 320 Z"
    body = "M86 136 Q118 124 150 136 Q156 176 140 200 L96 200 Q80 176 86 136 Z"
    hair_back = "M62 92 Q56 20 118 18 Q182 20 174 96 Q186 150 160 178 Q152 130 150 110 L86 110 Q84 130 76 178 Q50 150 62 92 Z"
    face = "M118 104 m-40 0 a40 42 0 1 0 80 0 a40 42 0 1 0 -80 0 Z"
    fringe = "M78 86 Q92 52 120 58 Q150 50 160 88 Q140 72 120 80 Q98 70 78 86 Z"
    arm = ("M90 150 Q64 168 72 196 Q78 204 86 198 Q82 176 98 164 Z")
    arm2 = ("M146 150 Q176 140 186 112 Q190 104 182 100 Q170 124 142 134 Z")
    shells = "".join(f'<path d="M{x - 14} 150 Q{x} 126 {x + 14} 150 Z" fill="#FF8FAB" stroke="{INK}" stroke-width="5" '
                     f'stroke-linejoin="round"/>' for x in (104, 132))
    scales = "".join(f'<path d="M{x - 8} {y} Q{x} {y + 10} {x + 8} {y}" fill="none" stroke="#FFFFFF" '
                     f'stroke-opacity="0.5" stroke-width="4" stroke-linecap="round"/>'
                     for x, y in ((108, 220), (126, 222), (116, 246), (112, 270)))
    body_svg = (filled(hair_back, "#FF7B54", "h") + filled(tail, "#2EC4B6", "t") + filled(fin, "#2EC4B6", "t") + scales +
                filled(body, "#FFD7BA", "s", shadow=False) + shells + filled(arm, "#FFD7BA", "s", 6, shadow=False) +
                filled(arm2, "#FFD7BA", "s", 6, shadow=False) + filled(face, "#FFD7BA", "s", 7, shadow=False) +
                filled(fringe, "#FF7B54", "h", 6, shadow=False) + eye(104, 106, 9) + eye(134, 106, 9) +
                smile(119, 124, 11) + blush(92, 122) + blush(146, 122) +
                f'<circle cx="164" cy="62" r="10" fill="#FFD93D" stroke="{INK}" stroke-width="5"/>')
    return svg(240, 370, body_svg, gradient("h", "#FF7B54") + gradient("t", "#2EC4B6") + gradient("s", "#FFD7BA", 0.5))


def bubble_svg():
    big = "M170 20 A150 115 0 1 1 169.9 20 Z"
    small = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#w)" stroke="{INK}" stroke-width="6"/>'
                    for x, y, r in ((46, 232, 16), (20, 262, 10)))
    return svg(340, 280, f'<path d="{big}" transform="translate(0 6)" fill="{SHADOW}" fill-opacity="0.18"/>'
                         f'{small}<path d="{big}" fill="url(#w)" stroke="{INK}" stroke-width="8"/>'
                         f'<ellipse cx="110" cy="58" rx="46" ry="16" transform="rotate(-20 110 58)" fill="#FFFFFF" '
                         f'fill-opacity="0.8"/>',
               '<linearGradient id="w" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#FFFFFF"/>'
               '<stop offset="100%" stop-color="#D6F1FF"/></linearGradient>')


def sparkle_svg():
    return svg(40, 40, f'<path d="{poly([(20 + x, 20 + y) for x, y in star_points(19, 6, 4)])}" fill="#FFFFFF"/>')


# --- menu tiles ----------------------------------------------------------------------------------------------

def tile(colour, content, defs=""):
    return svg(300, 300, f'<rect x="10" y="14" width="280" height="280" rx="56" fill="{darker(colour, 0.4)}"/>'
                         f'<rect x="10" y="8" width="280" height="280" rx="56" fill="url(#bg)" stroke="{INK}" '
                         f'stroke-width="8" stroke-linejoin="round"/>'
                         f'<ellipse cx="150" cy="46" rx="100" ry="20" fill="#FFFFFF" opacity="0.3"/>{content}',
               f'<linearGradient id="bg" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" '
               f'stop-color="{lighter(colour, 0.5)}"/><stop offset="100%" stop-color="{colour}"/></linearGradient>'
               + defs)


def mini_card(x, y, rotation, inner, back=False):
    fill = "#3FA4DE" if back else "#FFF6E6"
    return (f'<g transform="translate({x} {y}) rotate({rotation})"><rect x="-44" y="-58" width="88" height="116" '
            f'rx="14" fill="{fill}" stroke="{INK}" stroke-width="7"/>{inner}</g>')


def tile_the_right_card():
    star = f'<path d="{poly(star_points(30, 13))}" fill="#FFD93D" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
    heart = f'<path d="M0 24 C-12 15 -27 6 -26 -9 C-25 -19 -16 -24 -8 -22 C-4 -21 -1 -18 0 -15 C1 -18 4 -21 8 -22 C16 -24 25 -19 26 -9 C27 6 12 15 0 24 Z" fill="#FF5DA2" stroke="{INK}" stroke-width="5"/>'
    bubble = (f'<ellipse cx="200" cy="92" rx="62" ry="48" fill="#FFFFFF" stroke="{INK}" stroke-width="6"/>'
              f'<circle cx="144" cy="140" r="8" fill="#FFFFFF" stroke="{INK}" stroke-width="5"/>'
              f'<g transform="translate(200 92)">{star}</g>')
    return tile("#FFB0C8", mini_card(90, 200, -10, heart) + mini_card(176, 214, 8, star) + bubble)


def tile_memorize():
    fish = f'<path d="M-26 0 Q-12 -20 8 -18 Q24 -14 28 0 Q24 14 8 18 Q-12 20 -26 0 Z M-22 0 L-36 -14 L-36 14 Z" fill="#FF9F1C" stroke="{INK}" stroke-width="5"/><circle cx="14" cy="-4" r="4" fill="{INK}"/>'
    shells = "".join(f'<path d="M0 10 L-12 -2 Q-10 -12 0 -13 Q10 -12 12 -2 Z" transform="translate({x} {y})" fill="#BDE8F7" stroke="#1B6F9A" stroke-width="3"/>'
                     for x, y in ((-18, -26), (18, -26), (0, 4), (-18, 32), (18, 32)))
    bubble = (f'<ellipse cx="204" cy="88" rx="58" ry="46" fill="#FFFFFF" stroke="{INK}" stroke-width="6"/>'
              f'<circle cx="150" cy="136" r="8" fill="#FFFFFF" stroke="{INK}" stroke-width="5"/>'
              f'<g transform="translate(204 88)">{fish}</g>')
    return tile("#9BD7F5", mini_card(86, 202, -10, shells, back=True) + mini_card(170, 214, 8, fish) + bubble)


def tile_series(chars, colour):
    cards = ""
    for i, ch in enumerate(chars):
        body = glyph_body(ch, GLYPH_COLOURS[(i * 3) % len(GLYPH_COLOURS)])
        inner = f'<g transform="translate(-25 -35) scale(0.5)">{body}</g>'
        cards += mini_card(70 + 80 * i, 170 + (i % 2) * 16, (-8, 4, 10)[i], inner)
    return tile(colour, cards)


def score_svg():
    """The score's shell in the bottom left corner: a round sea-urchin shell of the card games' own."""
    spokes = "".join(f'<path d="M80 80 L{80 + 64 * math.cos(math.radians(a)):.1f} {80 + 64 * math.sin(math.radians(a)):.1f}" '
                     f'stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="5" stroke-linecap="round"/>'
                     for a in range(0, 360, 30))
    return svg(160, 160, f'<circle cx="80" cy="86" r="70" fill="{SHADOW}" fill-opacity="0.25"/>'
                         f'<circle cx="80" cy="80" r="70" fill="url(#u)" stroke="{INK}" stroke-width="8"/>{spokes}'
                         f'<circle cx="80" cy="80" r="46" fill="#FFF6E6" fill-opacity="0.85"/>',
               '<linearGradient id="u" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#FFC4E1"/>'
               '<stop offset="100%" stop-color="#FF7EB6"/></linearGradient>')
