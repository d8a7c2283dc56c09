"""The pictures of the couples, memory, follow-the-card and sea-shell games, in the card games' style
(cards_art.py): a dark plum outline, a soft top-lit gradient, a drop shadow and a white shine."""
import math

import cards_art as art
from cards_art import INK, SHADOW, filled, gradient, svg, tube, eye, smile, blush, darker, lighter, poly


# --- the two sea animals the card games did not have yet -----------------------------------------------------

def animal_shrimp():
    c = "#FF8C69"
    segments = "".join(filled(f"M{x} {y} m-{r} 0 a{r} {r * 0.9:.1f} 0 1 0 {2 * r} 0 a{r} {r * 0.9:.1f} 0 1 0 -{2 * r} 0 Z",
                              lighter(c, 0.1 * i), "g", 6, shadow=(i == 0))
                       for i, (x, y, r) in enumerate(((-34, 30, 16), (-42, 6, 19), (-30, -18, 22), (-4, -30, 24))))
    tail = filled("M-34 44 L-56 62 Q-34 58 -22 66 Z", darker(c, 0.1), "g2", 6, shadow=False)
    legs = "".join(f'<path d="M{x} {y} l-8 16" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
                   for x, y in ((-18, 0), (-8, -6), (4, -10)))
    head = filled("M26 -28 m-26 0 a26 22 0 1 0 52 0 a26 22 0 1 0 -52 0 Z", c, "g", 7, shadow=False)
    feelers = tube("M44 -44 Q66 -70 74 -40 M40 -46 Q54 -80 70 -70", "#FFD3C4", 4)
    return legs + segments + tail + feelers + head + eye(34, -34, 9) + smile(38, -18, 7) + blush(20, -16), \
        [("g", c), ("g2", darker(c, 0.1))]


def animal_narwhal():
    c = "#7FB7E8"
    tusk = (f'<path d="M38 -30 L76 -68 L44 -22 Z" fill="#FFF6E6" stroke="{INK}" stroke-width="6" '
            f'stroke-linejoin="round"/>')
    body = ("M-62 18 Q-70 -34 -10 -36 Q52 -38 56 4 Q60 40 0 42 Q-30 42 -46 30 Q-62 44 -78 40 Q-70 28 -62 18 Z")
    spots = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{INK}" fill-opacity="0.18"/>'
                    for x, y, r in ((-30, -20, 6), (-12, -26, 4), (-40, -4, 5)))
    belly = '<path d="M-40 28 Q0 46 42 20" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-opacity="0.6" stroke-linecap="round"/>'
    return tusk + filled(body, c, "g") + spots + belly + eye(24, -8, 9) + smile(26, 10, 8) + blush(10, 10), [("g", c)]


EXTRA_ANIMALS = {"shrimp": animal_shrimp, "narwhal": animal_narwhal}


def animal_svg(name):
    body, grads = EXTRA_ANIMALS[name]()
    return svg(160, 160, f'<g transform="translate(80 84)">{body}</g>', "".join(gradient(g, c) for g, c in grads))


# --- six sea shells, 160 x 160 --------------------------------------------------------------------------------

def shell_scallop():
    c = "#FF9EB5"
    fan = "M0 56 L-62 -6 Q-56 -62 0 -64 Q56 -62 62 -6 Z"
    ribs = "".join(f'<path d="M0 52 L{60 * math.sin(math.radians(a)):.1f} {-60 * math.cos(math.radians(a)):.1f}" '
                   f'stroke="{INK}" stroke-width="4" stroke-opacity="0.45" stroke-linecap="round"/>'
                   for a in (-56, -28, 0, 28, 56))
    hinge = filled("M-18 50 L18 50 L24 66 L-24 66 Z", darker(c, 0.1), "g2", 6, shadow=False)
    return filled(fan, c, "g") + ribs + hinge, [("g", c), ("g2", darker(c, 0.1))]


def shell_conch():
    c = "#FFB870"
    body = "M-10 -66 Q30 -40 52 -4 Q64 22 40 46 Q10 66 -26 58 Q-52 48 -44 18 Q-38 -6 -22 -30 Q-16 -50 -10 -66 Z"
    lip = filled("M4 -20 Q40 0 36 34 Q18 50 -4 42 Q10 14 4 -20 Z", "#FFE3EC", "g2", 6, shadow=False)
    spirals = "".join(f'<path d="M{-30 + i * 6} {-30 + i * 20} q 24 -6 40 6" fill="none" stroke="{INK}" '
                      f'stroke-width="4" stroke-opacity="0.45" stroke-linecap="round"/>' for i in range(4))
    return filled(body, c, "g") + spirals + lip, [("g", c), ("g2", "#FFE3EC")]


def shell_cowrie():
    c = "#C9A27E"
    body = "M0 -62 Q52 -60 54 0 Q52 60 0 62 Q-52 60 -54 0 Q-52 -60 0 -62 Z"
    slit = f'<path d="M0 -44 Q10 0 0 44" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
    teeth = "".join(f'<path d="M{-1 + 3 * (i % 2)} {y} l{8 if i % 2 else -8} 0" stroke="{INK}" stroke-width="4"/>'
                    for i, y in enumerate(range(-34, 40, 12)))
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="#FFFFFF" fill-opacity="0.6"/>'
                   for x, y in ((-30, -24), (-34, 10), (-22, 36), (28, -30), (34, 4), (26, 34)))
    return filled(body, c, "g") + dots + slit + teeth, [("g", c)]


def shell_nautilus():
    c = "#F6D7A7"
    outer = "M-60 0 A60 60 0 1 1 60 0 A60 60 0 1 1 -60 0 Z"
    spiral = ("M8 4 A8 8 0 1 0 -8 4 A16 16 0 1 0 22 -4 A28 28 0 1 0 -34 8 A42 42 0 1 0 50 -10")
    stripes = "".join(f'<path d="M{50 * math.cos(math.radians(a)):.1f} {50 * math.sin(math.radians(a)):.1f} '
                      f'L{60 * math.cos(math.radians(a)):.1f} {60 * math.sin(math.radians(a)):.1f}" '
                      f'stroke="#D2691E" stroke-width="8" stroke-linecap="round"/>' for a in range(-160, 20, 30))
    return (filled(outer, c, "g") + stripes +
            f'<path d="{spiral}" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'), [("g", c)]


def shell_moon_snail():
    c = "#B8D8F0"
    outer = "M-62 8 A62 56 0 1 1 62 8 A62 56 0 1 1 -62 8 Z"
    whorl = "M0 8 m-20 0 a20 18 0 1 0 40 0 a20 18 0 1 0 -40 0 Z"
    rings = (f'<path d="M-40 8 A40 36 0 1 1 40 8" fill="none" stroke="{INK}" stroke-width="4" stroke-opacity="0.4"/>')
    return (filled(outer, c, "g") + rings + filled(whorl, "#6B9AC4", "g2", 6, shadow=False) +
            f'<circle cx="0" cy="8" r="6" fill="{INK}"/>'), [("g", c), ("g2", "#6B9AC4")]


def shell_auger():
    c = "#E8C4F0"
    body = "M0 -70 L26 44 Q0 64 -26 44 Z"
    bands = "".join(f'<path d="M{-6 - i * 4} {-46 + i * 20} L{6 + i * 4} {-40 + i * 20}" stroke="{INK}" '
                    f'stroke-width="5" stroke-linecap="round" stroke-opacity="0.55"/>' for i in range(5))
    return filled(body, c, "g") + bands, [("g", c)]


SHELLS = {"scallop": shell_scallop, "conch": shell_conch, "cowrie": shell_cowrie, "nautilus": shell_nautilus,
          "moon_snail": shell_moon_snail, "auger": shell_auger}


def shell_svg(name):
    body, grads = SHELLS[name]()
    shine = ('<ellipse cx="-22" cy="-26" rx="14" ry="8" transform="rotate(-35 -22 -26)" fill="#FFFFFF" '
             'fill-opacity="0.55"/>')
    return svg(160, 160, f'<g transform="translate(80 80)">{body}{shine}</g>',
               "".join(gradient(g, c) for g, c in grads))


def basket_body():
    """A woven basket, 300 x 200, open at the top: its body and its gradients."""
    body = "M20 70 L280 70 L250 190 L50 190 Z"
    weave = "".join(f'<path d="M{30 + i * 8} {96 + i * 22} L{270 - i * 8} {96 + i * 22}" stroke="#8B5A2B" '
                    f'stroke-width="7" stroke-linecap="round"/>' for i in range(4))
    posts = "".join(f'<path d="M{x} 74 L{x + (150 - x) * 0.18:.0f} 186" stroke="#8B5A2B" stroke-width="6"/>'
                    for x in range(50, 260, 40))
    rim = filled("M10 58 Q150 44 290 58 L290 80 Q150 66 10 80 Z", "#C68642", "r", 7, shadow=False)
    return filled(body, "#D9A066", "b") + weave + posts + rim, gradient("b", "#D9A066") + gradient("r", "#C68642")


def basket_svg():
    body, defs = basket_body()
    return svg(300, 200, body, defs)


def veil_svg():
    return svg(100, 100, '<rect x="0" y="0" width="100" height="100" fill="#0B1A33"/>')


# --- menu tiles ------------------------------------------------------------------------------------------

def small(body_fn, scale=0.42):
    """An animal drawn small on a tile; its gradient ids are prefixed with its name so two can share a tile."""
    body, grads = body_fn()
    prefix = body_fn.__name__
    body = body.replace("url(#", f"url(#{prefix}")
    return f'<g transform="scale({scale})">{body}</g>', "".join(gradient(prefix + g, c) for g, c in grads)


def tile_couples(twelve):
    fish, d1 = small(art.animal_fish)
    crab, d2 = small(art.animal_jellyfish)
    if twelve:
        return art.tile("#B9F3C4", many_cards([fish, crab, crab, fish, fish, crab], []), d1 + d2)
    cards = (art.mini_card(78, 110, -8, fish) + art.mini_card(222, 110, 8, fish) +
             art.mini_card(104, 216, 6, crab) + art.mini_card(196, 216, -6, crab))
    return art.tile("#FFE08A", cards, d1 + d2)


def many_cards(faces, backs):
    """Six small cards in two rows (the twelve-card games); `backs` lists the ones lying face down."""
    out = ""
    for i, inner in enumerate(faces):
        x, y = 66 + 84 * (i % 3), 100 + 120 * (i // 3)
        back = i in backs
        out += (f'<g transform="translate({x} {y}) rotate({(-6, 4, 8, 6, -4, -8)[i]}) scale(0.8)">'
                f'<rect x="-44" y="-58" width="88" height="116" rx="14" fill="{"#3FA4DE" if back else "#FFF6E6"}" '
                f'stroke="{INK}" stroke-width="8"/>{"" if back else inner}</g>')
    return out


def tile_memory(twelve):
    fish, d1 = small(art.animal_fish)
    if twelve:
        return art.tile("#C9B6FF", many_cards([fish] * 6, [1, 2, 3, 5]), d1)
    cards = (art.mini_card(78, 110, -8, fish) + art.mini_card(222, 110, 8, "", back=True) +
             art.mini_card(104, 216, 6, "", back=True) + art.mini_card(196, 216, -6, fish))
    return art.tile("#9BD7F5", cards, d1)


def tile_follow():
    star, d1 = small(art.animal_starfish, 0.4)
    arrow = (f'<path d="M70 120 Q150 40 230 120" fill="none" stroke="{INK}" stroke-width="14" '
             f'stroke-linecap="round"/><path d="M70 120 Q150 40 230 120" fill="none" stroke="#FFFFFF" '
             f'stroke-width="7" stroke-linecap="round"/><path d="M214 96 L236 126 L200 128 Z" fill="#FFFFFF" '
             f'stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>')
    cards = (art.mini_card(70, 200, -6, "", back=True) + art.mini_card(150, 210, 0, star) +
             art.mini_card(230, 200, 6, "", back=True))
    return art.tile("#FFB0C8", arrow + cards, d1)


def tile_shells():
    shells = ""
    defs = ""
    for i, (name, x, y) in enumerate((("scallop", 90, 150), ("conch", 210, 150), ("cowrie", 150, 110))):
        body, grads = SHELLS[name]()
        shells += f'<g transform="translate({x} {y}) scale(0.55)">{body}</g>'
        defs += "".join(gradient(f"{g}{i}", c) for g, c in grads)
        shells = shells.replace('url(#g)', f'url(#g{i})').replace('url(#g2)', f'url(#g2{i})')
    basket, bdefs = basket_body()
    return art.tile("#9BD7F5", f'<g transform="translate(60 150) scale(0.6)">{basket}</g>' + shells, defs + bdefs)
