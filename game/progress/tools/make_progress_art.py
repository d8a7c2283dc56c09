#!/usr/bin/env python3
"""Draws the level shells and the wardrobe pieces. Each piece is drawn on the mascot's own 400 x 400 frame
(assets/sprites/axolotl/axolotl.svg, pivot at the centre), so that it fits when placed at the attachment
point's origin. Run from anywhere: python3 game/progress/tools/make_progress_art.py
"""
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[3]
INK = "#5A2340"
SHINE = '<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="#FFFFFF" opacity="0.45" transform="rotate({r} {x} {y})"/>'


def grad(gid, top, bottom, kind="linear"):
    if kind == "radial":
        return (f'<radialGradient id="{gid}" cx="45%" cy="35%" r="75%"><stop offset="0" stop-color="{top}"/>'
                f'<stop offset="1" stop-color="{bottom}"/></radialGradient>')
    return (f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def svg(size, defs, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {size} {size}" width="{size}" height="{size}">'
            f'<defs>{"".join(defs)}</defs>{body}</svg>\n')


def shine(x, y, rx, ry, r=-18):
    return SHINE.format(x=x, y=y, rx=rx, ry=ry, r=r)


def stroke(w=8):
    return f'stroke="{INK}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round"'


def star(cx, cy, r, fill):
    import math
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy - rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{fill}" {stroke(5)}/>'


# --- level pictures (200 x 200) -------------------------------------------------------------------------
def shell(gid, top, bottom, ribs):
    defs = [grad(gid, top, bottom)]
    body = (f'<path d="M100 26 C150 26 184 70 180 120 C178 150 160 170 132 176 L68 176 C40 170 22 150 20 120 '
            f'C16 70 50 26 100 26 Z" fill="url(#{gid})" {stroke()}/>'
            f'<path d="M78 176 Q100 196 122 176" fill="url(#{gid})" {stroke()}/>')
    for x in (52, 76, 100, 124, 148):
        body += f'<path d="M100 44 Q{x} 110 {x} 170" fill="none" stroke="{ribs}" stroke-width="6" stroke-linecap="round"/>'
    body += shine(74, 62, 26, 10)
    return svg(200, defs, body)


def empty_shell():
    """No level yet: only the place of a shell, a dashed ghost, so that it is never taken for silver."""
    body = ('<path d="M100 26 C150 26 184 70 180 120 C178 150 160 170 132 176 L68 176 C40 170 22 150 20 120 '
            'C16 70 50 26 100 26 Z" fill="#FFFFFF" fill-opacity="0.6" stroke="#5A2340" '
            'stroke-width="8" stroke-dasharray="16 12" stroke-linejoin="round" stroke-linecap="round"/>')
    return svg(200, [], body)


def silver_shell():
    """Silver: a cool, shining metal, darker than the empty place and bluer than bronze, with sparkles."""
    text = shell("silver", "#F4F8FF", "#6F7F9E", "#4E5C78")
    sparkles = star(160, 40, 20, "#FFFFFF") + star(34, 150, 14, "#FFFFFF")
    return text.replace("</svg>", sparkles + "</svg>")


def crown():
    defs = [grad("gold", "#FFE27A", "#F2A93B")]
    body = (f'<path d="M28 150 L20 58 L66 98 L100 36 L134 98 L180 58 L172 150 Z" fill="url(#gold)" {stroke()}/>'
            f'<rect x="26" y="146" width="148" height="32" rx="12" fill="url(#gold)" {stroke()}/>'
            f'<circle cx="100" cy="118" r="14" fill="#FF6F9E" {stroke(5)}/>'
            f'<circle cx="56" cy="126" r="9" fill="#59C3F0" {stroke(5)}/><circle cx="144" cy="126" r="9" fill="#59C3F0" {stroke(5)}/>'
            f'<circle cx="20" cy="58" r="9" fill="#FFE27A" {stroke(5)}/><circle cx="100" cy="36" r="9" fill="#FFE27A" {stroke(5)}/>'
            f'<circle cx="180" cy="58" r="9" fill="#FFE27A" {stroke(5)}/>' + shine(70, 160, 30, 6, 0))
    return svg(200, defs, body)


LEVELS = {
    "shell_none": empty_shell(),
    "shell_bronze": shell("bronze", "#E9A56E", "#9C5226", "#7A3F1C"),
    "shell_silver": silver_shell(),
    "shell_gold": crown(),
}

# --- hats (400 x 400, the head's top near y 56) --------------------------------------------------------
HATS = {}
HATS["cap"] = svg(400, [grad("cap", "#7FD0FF", "#2F8FD8")],
    f'<path d="M112 104 C112 44 288 44 288 104 Z" fill="url(#cap)" {stroke()}/>'
    f'<path d="M262 100 C300 96 338 100 350 112 C332 122 290 118 256 112 Z" fill="#2F8FD8" {stroke()}/>'
    f'<circle cx="200" cy="50" r="9" fill="#FFE27A" {stroke(5)}/>' + shine(170, 70, 28, 9))
HATS["flower"] = svg(400, [grad("petal", "#FFF3A8", "#FFB347", "radial")],
    "".join(f'<ellipse cx="{128 + dx}" cy="{66 + dy}" rx="22" ry="22" fill="url(#petal)" {stroke(6)}/>'
            for dx, dy in ((0, -26), (25, -8), (16, 22), (-16, 22), (-25, -8)))
    + f'<circle cx="128" cy="66" r="15" fill="#FF6F9E" {stroke(6)}/>'
    f'<path d="M150 90 Q170 100 186 92" fill="none" stroke="#3FA65A" stroke-width="10" stroke-linecap="round"/>')
HATS["eskimohat"] = svg(400, [grad("fur", "#FFFFFF", "#E3DCE8"), grad("hood", "#C99A6B", "#8A5A34")],
    f'<path d="M96 130 C86 40 150 16 200 16 C250 16 314 40 304 130 C280 96 240 84 200 84 C160 84 120 96 96 130 Z" fill="url(#hood)" {stroke()}/>'
    + "".join(f'<circle cx="{x}" cy="{y}" r="20" fill="url(#fur)" {stroke(6)}/>'
              for x, y in ((104, 122), (122, 98), (150, 84), (180, 78), (210, 78), (240, 82), (268, 94), (290, 116)))
    + shine(170, 42, 30, 10))
HATS["unicorn"] = svg(400, [grad("horn", "#FFF7C2", "#F2B5E8")],
    f'<path d="M176 78 L200 4 L224 78 Z" fill="url(#horn)" {stroke()}/>'
    f'<path d="M184 58 L218 48 M188 38 L212 30 M180 72 L222 66" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
    f'<ellipse cx="140" cy="76" rx="16" ry="24" fill="#FFB6D9" {stroke(6)} transform="rotate(-30 140 76)"/>'
    f'<ellipse cx="260" cy="76" rx="16" ry="24" fill="#FFB6D9" {stroke(6)} transform="rotate(30 260 76)"/>'
    f'<path d="M224 70 C250 40 286 46 296 70" fill="none" stroke="#A98BFF" stroke-width="12" stroke-linecap="round"/>')
HATS["warlock"] = svg(400, [grad("wiz", "#8F6BFF", "#4B2C9E")],
    f'<path d="M140 84 L214 6 C226 0 240 14 232 26 L262 84 Z" fill="url(#wiz)" {stroke()}/>'
    f'<ellipse cx="200" cy="88" rx="112" ry="18" fill="#4B2C9E" {stroke()}/>'
    + star(196, 52, 14, "#FFE27A") + star(232, 70, 8, "#FFE27A") + star(176, 74, 7, "#FFE27A"))
HATS["elf"] = svg(400, [grad("elf", "#7DDC7A", "#2E9B4A")],
    f'<path d="M124 96 C130 40 190 20 250 30 C300 38 330 70 344 110 C320 80 290 72 270 80 L276 96 Z" fill="url(#elf)" {stroke()}/>'
    f'<rect x="116" y="84" width="168" height="26" rx="12" fill="#E8413C" {stroke()}/>'
    f'<circle cx="346" cy="118" r="14" fill="#FFE27A" {stroke(6)}/>' + shine(200, 50, 28, 9))
HATS["santa"] = svg(400, [grad("red", "#FF6B62", "#C9232D"), grad("fur", "#FFFFFF", "#E3DCE8")],
    f'<path d="M124 96 C124 40 200 14 252 30 C296 44 318 80 326 126 L300 130 C292 100 280 86 270 84 L276 96 Z" fill="url(#red)" {stroke()}/>'
    f'<rect x="112" y="82" width="176" height="32" rx="16" fill="url(#fur)" {stroke()}/>'
    f'<circle cx="316" cy="134" r="20" fill="url(#fur)" {stroke(6)}/>' + shine(190, 48, 28, 9))

# --- clothes (body from y 222 to 362, arms near x 142 and 258) -------------------------------------------
BODY = "M128 250 C128 226 272 226 272 250 L282 336 C282 360 118 360 118 336 Z"
CLOTHES = {}
CLOTHES["scarf"] = svg(400, [grad("scarf", "#FF8A7A", "#E8413C")],
    f'<path d="M122 232 C150 252 250 252 278 232 L284 256 C250 280 150 280 116 256 Z" fill="url(#scarf)" {stroke()}/>'
    f'<path d="M236 256 L262 330 L230 338 L214 262 Z" fill="url(#scarf)" {stroke()}/>'
    f'<path d="M146 248 L140 270 M176 256 L172 276 M206 258 L206 278 M236 254 L240 274 M244 300 L266 294" '
    f'fill="none" stroke="#FFE27A" stroke-width="8" stroke-linecap="round"/>')
CLOTHES["sailor"] = svg(400, [grad("shirt", "#FFFFFF", "#DDE6F5")],
    f'<path d="{BODY}" fill="url(#shirt)" {stroke()}/>'
    f'<path d="M130 236 L200 292 L270 236 L270 260 L200 316 L130 260 Z" fill="#2F6FD8" {stroke(6)}/>'
    f'<path d="M184 300 L200 316 L216 300 L236 326 L200 320 L164 326 Z" fill="#E8413C" {stroke(6)}/>'
    f'<path d="M124 322 L276 322" stroke="#2F6FD8" stroke-width="8"/>')
CLOTHES["eskimocoat"] = svg(400, [grad("coat", "#C99A6B", "#8A5A34"), grad("fur", "#FFFFFF", "#E3DCE8")],
    f'<path d="M120 244 C120 222 280 222 280 244 L292 340 C292 366 108 366 108 340 Z" fill="url(#coat)" {stroke()}/>'
    f'<rect x="104" y="336" width="192" height="26" rx="13" fill="url(#fur)" {stroke(6)}/>'
    f'<path d="M200 236 L200 336" stroke="{INK}" stroke-width="6"/>'
    + "".join(f'<circle cx="212" cy="{y}" r="6" fill="#FFE27A" {stroke(4)}/>' for y in (262, 290, 318))
    + f'<path d="M140 232 C170 250 230 250 260 232" fill="none" stroke="#FFFFFF" stroke-width="18" stroke-linecap="round"/>')
CLOTHES["school"] = svg(400, [grad("bag", "#FFB347", "#E07B1F")],
    f'<path d="M150 230 L270 330" stroke="#8A5A34" stroke-width="14" stroke-linecap="round"/>'
    f'<rect x="232" y="292" width="84" height="66" rx="14" fill="url(#bag)" {stroke()}/>'
    f'<path d="M232 316 L316 316" stroke="{INK}" stroke-width="6"/><rect x="266" y="308" width="16" height="18" rx="4" fill="#FFE27A" {stroke(4)}/>'
    f'<path d="M176 240 L200 252 L224 240 L224 266 L200 254 L176 266 Z" fill="#2F6FD8" {stroke(6)}/>')
CLOTHES["skeleton"] = svg(400, [grad("suit", "#4A3A5C", "#2A2036")],
    f'<path d="{BODY}" fill="url(#suit)" {stroke()}/>'
    f'<path d="M200 240 L200 336" stroke="#FFFFFF" stroke-width="12" stroke-linecap="round"/>'
    + "".join(f'<path d="M{200 - w} {y} Q200 {y - 10} {200 + w} {y}" fill="none" stroke="#FFFFFF" stroke-width="9" stroke-linecap="round"/>'
              for y, w in ((256, 48), (278, 54), (300, 50)))
    + f'<ellipse cx="200" cy="330" rx="36" ry="12" fill="#FFFFFF"/>')
CLOTHES["ghost"] = svg(400, [grad("sheet", "#FFFFFF", "#E6E2F0")],
    f'<path d="M70 160 C70 40 330 40 330 160 L336 350 Q312 330 292 352 Q270 330 248 352 Q226 330 200 352 '
    f'Q174 330 152 352 Q130 330 108 352 Q88 330 64 350 Z" fill="url(#sheet)" {stroke()} opacity="0.97"/>'
    f'<ellipse cx="156" cy="142" rx="24" ry="30" fill="{INK}"/><ellipse cx="244" cy="142" rx="24" ry="30" fill="{INK}"/>'
    f'<ellipse cx="200" cy="214" rx="20" ry="14" fill="{INK}" opacity="0.8"/>' + shine(140, 84, 40, 12))
CLOTHES["christmastree"] = svg(400, [grad("tree", "#5FCB6A", "#237A3B")],
    f'<path d="M200 20 L270 120 L240 120 L300 220 L262 220 L330 350 L70 350 L138 220 L100 220 L160 120 L130 120 Z" '
    f'fill="url(#tree)" {stroke()}/>'
    f'<ellipse cx="156" cy="142" rx="20" ry="22" fill="#FFFFFF" {stroke(5)}/><ellipse cx="244" cy="142" rx="20" ry="22" fill="#FFFFFF" {stroke(5)}/>'
    f'<circle cx="158" cy="146" r="9" fill="{INK}"/><circle cx="242" cy="146" r="9" fill="{INK}"/>'
    + "".join(f'<circle cx="{x}" cy="{y}" r="11" fill="{c}" {stroke(4)}/>'
              for x, y, c in ((150, 250, "#E8413C"), (250, 260, "#FFE27A"), (120, 320, "#59C3F0"),
                              (200, 300, "#FF6F9E"), (280, 326, "#E8413C"), (210, 200, "#59C3F0")))
    + f'<path d="M130 290 Q200 320 272 282" fill="none" stroke="#FFE27A" stroke-width="7" stroke-dasharray="4 12" stroke-linecap="round"/>'
    + star(200, 26, 26, "#FFE27A"))
CLOTHES["elf"] = svg(400, [grad("tunic", "#7DDC7A", "#2E9B4A")],
    f'<path d="M128 248 C128 226 272 226 272 248 L284 330 L262 350 L240 330 L220 350 L200 330 L180 350 L160 330 L138 350 L116 330 Z" '
    f'fill="url(#tunic)" {stroke()}/>'
    f'<rect x="122" y="296" width="156" height="20" rx="8" fill="#6B3F1F" {stroke(5)}/>'
    f'<rect x="188" y="292" width="26" height="28" rx="5" fill="#FFE27A" {stroke(5)}/>'
    f'<path d="M150 232 L200 262 L250 232" fill="none" stroke="#E8413C" stroke-width="10" stroke-linejoin="round"/>')
CLOTHES["santa"] = svg(400, [grad("red", "#FF6B62", "#C9232D"), grad("fur", "#FFFFFF", "#E3DCE8")],
    f'<path d="M120 244 C120 222 280 222 280 244 L290 340 C290 362 110 362 110 340 Z" fill="url(#red)" {stroke()}/>'
    f'<rect x="106" y="334" width="188" height="26" rx="13" fill="url(#fur)" {stroke(6)}/>'
    f'<rect x="188" y="236" width="24" height="100" fill="url(#fur)" {stroke(5)}/>'
    f'<rect x="114" y="290" width="172" height="22" rx="6" fill="#2A2036" {stroke(5)}/>'
    f'<rect x="184" y="286" width="32" height="30" rx="5" fill="none" stroke="#FFE27A" stroke-width="7"/>')


def main():
    for name, text in LEVELS.items():
        (ROOT / "assets/sprites/progress" / f"{name}.svg").write_text(text)
    for name, text in HATS.items():
        (ROOT / "assets/sprites/wardrobe" / f"hat_{name}.svg").write_text(text)
    for name, text in CLOTHES.items():
        (ROOT / "assets/sprites/wardrobe" / f"clothes_{name}.svg").write_text(text)


if __name__ == "__main__":
    main()
