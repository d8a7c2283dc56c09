#!/usr/bin/env python3
"""Writes the settings art (flags, keypad keys, lock, volume icons) into assets/sprites/settings/ in the
game's style: an ink outline, a soft shadow under the shape and a light highlight at the top.

    python3 game/settings/tools/make_settings_art.py"""
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[3]
OUT = ROOT / "assets" / "sprites" / "settings"
INK = "#5A2340"


def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}">'
            f'<defs>{defs}</defs>{body}</svg>\n')


def band(x, y, w, h, color, tl=0, tr=0, br=0, bl=0):
    """A rectangle whose outer corners are rounded by their own radii (the renderer has no clip paths)."""
    d = (f"M{x + tl} {y} H{x + w - tr} " + (f"A{tr} {tr} 0 0 1 {x + w} {y + tr} " if tr else "") +
         f"V{y + h - br} " + (f"A{br} {br} 0 0 1 {x + w - br} {y + h} " if br else "") +
         f"H{x + bl} " + (f"A{bl} {bl} 0 0 1 {x} {y + h - bl} " if bl else "") +
         f"V{y + tl} " + (f"A{tl} {tl} 0 0 1 {x + tl} {y} " if tl else "") + "Z")
    return f'<path d="{d}" fill="{color}"/>'


R = 26  # corner radius of a flag card


def flag(name, stripes):
    """A flag card 240x170 (card 220x146 at 10,10) with a shadow, a shine and the ink outline."""
    defs = ('<linearGradient id="shine" x1="0%" y1="0%" x2="0%" y2="100%">'
            '<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.45"/>'
            '<stop offset="0.5" stop-color="#FFFFFF" stop-opacity="0"/></linearGradient>')
    body = (f'<rect x="10" y="18" width="220" height="146" rx="{R}" fill="#2F2340" opacity="0.35"/>'
            f'{stripes}<rect x="10" y="10" width="220" height="146" rx="{R}" fill="url(#shine)"/>'
            f'<rect x="10" y="10" width="220" height="146" rx="{R}" fill="none" stroke="{INK}" stroke-width="8"/>')
    (OUT / f"flag_{name}.svg").write_text(svg(240, 170, body, defs))


def flags():
    # France: blue, white, red, upright bands.
    flag("fr", band(10, 10, 74, 146, "#2E5DD1", tl=R, bl=R) + band(84, 10, 74, 146, "#FFFFFF") +
         band(158, 10, 72, 146, "#EF4135", tr=R, br=R))
    # Germany: black, red, gold, lying bands.
    flag("de", band(10, 10, 220, 49, "#2B2B2B", tl=R, tr=R) + band(10, 59, 220, 49, "#E0302E") +
         band(10, 108, 220, 48, "#FFCE00", br=R, bl=R))
    # Spain: red, a wide yellow band, red; a small round emblem stands for the arms.
    flag("es", band(10, 10, 220, 36, "#D7261E", tl=R, tr=R) + band(10, 46, 220, 74, "#FFC400") +
         band(10, 120, 220, 36, "#D7261E", br=R, bl=R) +
         '<g transform="translate(70 83)"><rect x="-16" y="-20" width="32" height="38" rx="10" fill="#C8102E" '
         'stroke="#9B5A1A" stroke-width="4"/><rect x="-20" y="-28" width="40" height="10" rx="5" fill="#D4A017"/></g>')
    # English: the crosses of the union flag on blue, drawn simply; the diagonals stop short of the
    # rounded corners.
    flag("en", band(10, 10, 220, 146, "#1F3F9A", R, R, R, R) +
         '<path d="M28 22 L212 144 M212 22 L28 144" stroke="#FFFFFF" stroke-width="30"/>'
         '<path d="M28 22 L212 144 M212 22 L28 144" stroke="#D62E3A" stroke-width="10"/>'
         '<path d="M120 10 V156 M10 83 H230" stroke="#FFFFFF" stroke-width="44"/>'
         '<path d="M120 10 V156 M10 83 H230" stroke="#D62E3A" stroke-width="24"/>')


def bubble_key(name, top, bottom, inner=""):
    """A round bubble key 200x200 like the game's buttons; `inner` is drawn over its face."""
    defs = (f'<radialGradient id="face" cx="50%" cy="30%" r="70%"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></radialGradient>')
    body = ('<circle cx="100" cy="106" r="88" fill="#2F6399" opacity="0.55"/>'
            f'<circle cx="100" cy="100" r="88" fill="url(#face)" stroke="{INK}" stroke-width="8"/>'
            '<ellipse cx="100" cy="46" rx="50" ry="18" fill="#FFFFFF" opacity="0.4"/>' + inner)
    (OUT / f"{name}.svg").write_text(svg(200, 200, body, defs))


def keys():
    bubble_key("key", "#E9FBFF", "#8FD8F0")
    # Delete: an arrow pointing left with a small cross.
    bubble_key("key_delete", "#FFE9E4", "#FF9E8A",
               f'<path d="M50 100 L82 66 H150 V134 H82 Z" fill="#FFFFFF" stroke="{INK}" stroke-width="10" '
               'stroke-linejoin="round"/>'
               f'<path d="M100 84 L132 116 M132 84 L100 116" stroke="{INK}" stroke-width="10" stroke-linecap="round"/>')
    # Clear: a round sweep arrow.
    bubble_key("key_clear", "#FFF6D9", "#FFD36B",
               f'<path d="M142 100 A42 42 0 1 1 126 67" fill="none" stroke="{INK}" stroke-width="12" '
               'stroke-linecap="round"/>'
               f'<path d="M112 52 L134 64 L120 86" fill="none" stroke="{INK}" stroke-width="12" '
               'stroke-linecap="round" stroke-linejoin="round"/>')
    # Close: a cross on coral.
    bubble_key("close", "#FFD9D2", "#FF7F6E",
               f'<path d="M70 70 L130 130 M130 70 L70 130" stroke="{INK}" stroke-width="20" stroke-linecap="round"/>'
               '<path d="M70 70 L130 130 M130 70 L70 130" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round"/>')


def lock():
    defs = ('<linearGradient id="gold" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#FFE27A"/>'
            '<stop offset="1" stop-color="#F2A93B"/></linearGradient>')
    body = (f'<path d="M62 96 V70 A38 38 0 0 1 138 70 V96" fill="none" stroke="{INK}" stroke-width="26"/>'
            '<path d="M62 96 V70 A38 38 0 0 1 138 70 V96" fill="none" stroke="#C9D3E6" stroke-width="12"/>'
            '<rect x="36" y="98" width="128" height="96" rx="26" fill="#B8741F" opacity="0.5"/>'
            f'<rect x="36" y="90" width="128" height="96" rx="26" fill="url(#gold)" stroke="{INK}" stroke-width="8"/>'
            '<ellipse cx="100" cy="108" rx="44" ry="9" fill="#FFFFFF" opacity="0.45"/>'
            f'<circle cx="100" cy="132" r="14" fill="{INK}"/><rect x="93" y="136" width="14" height="30" rx="6" fill="{INK}"/>')
    (OUT / "lock.svg").write_text(svg(200, 200, body, defs))


def icon(name, inner):
    """A small round icon 160x160 for the volume rows."""
    defs = ('<radialGradient id="face" cx="50%" cy="30%" r="70%"><stop offset="0" stop-color="#FFFFFF"/>'
            '<stop offset="1" stop-color="#CDEBFF"/></radialGradient>')
    body = ('<circle cx="80" cy="85" r="70" fill="#2F6399" opacity="0.45"/>'
            f'<circle cx="80" cy="80" r="70" fill="url(#face)" stroke="{INK}" stroke-width="7"/>' + inner)
    (OUT / f"{name}.svg").write_text(svg(160, 160, body, defs))


def icons():
    icon("music", f'<path d="M66 106 V48 L112 38 V96" fill="none" stroke="{INK}" stroke-width="9" stroke-linejoin="round"/>'
                  f'<ellipse cx="56" cy="108" rx="16" ry="12" fill="{INK}"/><ellipse cx="102" cy="98" rx="16" ry="12" fill="{INK}"/>')
    icon("sound", f'<path d="M40 66 H58 L84 44 V116 L58 94 H40 Z" fill="#FF7F6E" stroke="{INK}" stroke-width="7" '
                  'stroke-linejoin="round"/>'
                  f'<path d="M98 62 Q110 80 98 98 M110 50 Q130 80 110 110" fill="none" stroke="{INK}" stroke-width="7" '
                  'stroke-linecap="round"/>')
    icon("voice", f'<path d="M36 52 Q36 36 52 36 H108 Q124 36 124 52 V88 Q124 104 108 104 H70 L50 122 V104 Q36 104 36 88 Z" '
                  f'fill="#FFFFFF" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>'
                  f'<circle cx="60" cy="70" r="7" fill="{INK}"/><circle cx="80" cy="70" r="7" fill="{INK}"/>'
                  f'<circle cx="100" cy="70" r="7" fill="{INK}"/>')
    icon("name", f'<circle cx="80" cy="62" r="20" fill="#FFB3A6" stroke="{INK}" stroke-width="7"/>'
                 f'<path d="M44 118 Q44 88 80 88 Q116 88 116 118 Z" fill="#FFB3A6" stroke="{INK}" stroke-width="7" '
                 'stroke-linejoin="round"/>')


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    flags()
    keys()
    lock()
    icons()
    print("wrote", len(list(OUT.glob("*.svg"))), "sprites")


if __name__ == "__main__":
    main()
