#!/usr/bin/env python3
"""Draws the piano games' art (assets/sprites/piano/) and writes their two scenes (assets/scenes/PlayPianoFree.json
and PlayPianoMelody.json, the scene the seven melodies share). Rerun after changing either.

Art: 100 viewBox units per world unit, outlined in the interface's ink. Gradients use percentage coordinates only
(the loader draws fraction coordinates flat)."""
import os
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[4] / "tools" / "scenegen"))
import scenegen  # noqa: E402

SPRITES = scenegen.ASSETS / "sprites" / "piano"
INK = "#5A2340"

# Left to right: the note, its colour, its sound's identifier.
NOTES = [("Do", "#FF6B6B", 11), ("Re", "#FFB24C", 12), ("Mi", "#FFE14D", 13), ("Fa", "#6BD66B", 14),
         ("Sol", "#5CB8FF", 15)]
WRONG_ANSWER, YOUR_TURN_VOICE = 6, 20

# The shells' row on the sand (world units), inside a 4:3 screen's 13.3.
SHELL_Y = -1.85
SHELL_GAP = 2.4
# Big enough for a small finger; the row then spans 11.9 units.
SHELL_SCALE = 1.1
SHELL_X = [SHELL_GAP * (i - 2) for i in range(len(NOTES))]
# Where a note's symbol starts, above its shell.
SYMBOL_Y = -0.05

# The four tints (multiplied into the shell's colours): playable, dark, sounding, wrong.
ENABLED, DISABLED, PLAYED, WRONG = "#FFFFFF", "#6E6A8C", "#FFF6C8", "#FF5A5A"


def lighter(hex_colour, amount):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    mix = lambda c: round(c + (255 - c) * amount)  # noqa: E731
    return f"#{mix(r):02X}{mix(g):02X}{mix(b):02X}"


def darker(hex_colour, amount):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    mix = lambda c: round(c * (1 - amount))  # noqa: E731
    return f"#{mix(r):02X}{mix(g):02X}{mix(b):02X}"


# --- art ---------------------------------------------------------------------------------------------------

def shell_svg(colour):
    """A scallop shell, 2.1 x 1.9 units, hinge at the bottom; ridges fan out from the hinge."""
    fan = "M -92 30 Q -104 -58 0 -80 Q 104 -58 92 30 Q 0 58 -92 30 Z"
    ridges = "".join(f'<path d="M 0 36 L {x} {-66 + abs(x) * 0.18:.0f}" stroke="{INK}" stroke-width="6" '
                     f'stroke-linecap="round" opacity="0.45"/>' for x in (-64, -34, -8, 18, 44, 70))
    scallops = "".join(f'<circle cx="{x}" cy="{-70 + abs(x) * 0.34:.0f}" r="9" fill="{lighter(colour, 0.45)}" '
                       f'opacity="0.7"/>' for x in (-60, -30, 0, 30, 60))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 210 190" width="210" height="190">'
            f'<defs><radialGradient id="body" cx="45%" cy="30%" r="75%"><stop offset="0" '
            f'stop-color="{lighter(colour, 0.4)}"/><stop offset="1" stop-color="{colour}"/></radialGradient>'
            f'</defs><g transform="translate(105 96)">'
            f'<ellipse cx="0" cy="52" rx="96" ry="16" fill="#7A5A2A" opacity="0.3"/>'
            f'<path d="{fan}" fill="url(#body)" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>'
            f'{scallops}{ridges}'
            f'<path d="M -24 40 L -18 62 L 18 62 L 24 40 Z" fill="{darker(colour, 0.15)}" stroke="{INK}" '
            f'stroke-width="8" stroke-linejoin="round"/>'
            f'<ellipse cx="-36" cy="-40" rx="22" ry="10" transform="rotate(-25 -36 -40)" fill="#FFFFFF" '
            f'opacity="0.5"/></g></svg>\n')


def quaver_svg(colour):
    """An eighth note, 0.9 x 1.1 units."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 90 110" width="90" height="110">'
            f'<path d="M 50 14 L 50 80" stroke="{INK}" stroke-width="16" stroke-linecap="round"/>'
            f'<path d="M 50 14 Q 56 36 80 44 Q 70 56 50 46" fill="{INK}" stroke="{INK}" stroke-width="6" '
            f'stroke-linejoin="round"/>'
            f'<path d="M 50 14 L 50 80" stroke="{colour}" stroke-width="6" stroke-linecap="round"/>'
            f'<ellipse cx="32" cy="84" rx="24" ry="18" transform="rotate(-20 32 84)" fill="{colour}" '
            f'stroke="{INK}" stroke-width="7"/>'
            f'<ellipse cx="24" cy="78" rx="8" ry="4" transform="rotate(-20 24 78)" fill="#FFFFFF" opacity="0.6"/>'
            f'</svg>\n')


def sand_svg():
    """The sand floor the shells lie on: 30 x 3.4 units, wider than a 21:9 screen."""
    pebbles = "".join(f'<ellipse cx="{x}" cy="{y}" rx="{r * 1.4:.0f}" ry="{r}" fill="#E8C98A" opacity="0.8"/>'
                      for x, y, r in [(180, 150, 10), (520, 210, 7), (860, 130, 9), (1240, 230, 8),
                                      (1610, 160, 11), (1980, 220, 7), (2330, 140, 9), (2720, 200, 10)])
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 3000 340" width="3000" height="340">'
            '<defs><linearGradient id="sand" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" '
            'stop-color="#FFE4A8"/><stop offset="1" stop-color="#F2C77A"/></linearGradient></defs>'
            '<path d="M 0 60 Q 375 10 750 50 T 1500 44 T 2250 52 T 3000 40 L 3000 340 L 0 340 Z" '
            f'fill="url(#sand)" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>{pebbles}</svg>\n')


def bubble_svg():
    """The "your turn" speech bubble: a shell with a note in it, so that no word needs reading."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 220 170" width="220" height="170">'
            f'<path d="M 30 20 H 190 Q 210 20 210 40 V 110 Q 210 130 190 130 H 70 L 34 160 L 44 130 H 30 '
            f'Q 10 130 10 110 V 40 Q 10 20 30 20 Z" fill="#FFFFFF" stroke="{INK}" stroke-width="8" '
            'stroke-linejoin="round"/>'
            f'<g transform="translate(110 80) scale(0.5)">'
            f'<path d="M -92 30 Q -104 -58 0 -80 Q 104 -58 92 30 Q 0 58 -92 30 Z" fill="#FFE14D" stroke="{INK}" '
            'stroke-width="12" stroke-linejoin="round"/>'
            f'<path d="M 0 36 L -40 -60 M 0 36 L 0 -76 M 0 36 L 40 -60" stroke="{INK}" stroke-width="8" '
            'opacity="0.45" stroke-linecap="round"/></g>'
            f'<g transform="translate(160 34) scale(0.5)"><path d="M 50 14 L 50 80" stroke="{INK}" '
            f'stroke-width="14" stroke-linecap="round"/><ellipse cx="32" cy="84" rx="24" ry="18" '
            f'transform="rotate(-20 32 84)" fill="#FF6B6B" stroke="{INK}" stroke-width="8"/></g></svg>\n')


def tile_svg(motif):
    """A menu tile in the family's lavender, 300 x 300, with the game's own picture."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 300 300" width="300" height="300">'
            '<defs><linearGradient id="bg" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" '
            'stop-color="#E5DBFF"/><stop offset="1" stop-color="#C7B0FF"/></linearGradient></defs>'
            '<rect x="10" y="14" width="280" height="280" rx="56" fill="#776999"/>'
            f'<rect x="10" y="8" width="280" height="280" rx="56" fill="url(#bg)" stroke="{INK}" stroke-width="8" '
            'stroke-linejoin="round"/><ellipse cx="150" cy="46" rx="100" ry="20" fill="#FFFFFF" opacity="0.3"/>'
            f'{motif}</svg>\n')


def small_shell(x, y, scale, colour):
    return (f'<g transform="translate({x} {y}) scale({scale})">'
            f'<path d="M -92 30 Q -104 -58 0 -80 Q 104 -58 92 30 Q 0 58 -92 30 Z" fill="{colour}" stroke="{INK}" '
            'stroke-width="10" stroke-linejoin="round"/>'
            f'<path d="M 0 36 L -50 -60 M 0 36 L -18 -74 M 0 36 L 18 -74 M 0 36 L 50 -60" stroke="{INK}" '
            'stroke-width="7" opacity="0.45" stroke-linecap="round"/></g>')


def small_quaver(x, y, scale, colour):
    return (f'<g transform="translate({x} {y}) scale({scale})"><path d="M 50 14 L 50 80" stroke="{INK}" '
            f'stroke-width="14" stroke-linecap="round"/><path d="M 50 14 Q 56 36 80 44 Q 70 56 50 46" '
            f'fill="{INK}"/><ellipse cx="32" cy="84" rx="24" ry="18" transform="rotate(-20 32 84)" '
            f'fill="{colour}" stroke="{INK}" stroke-width="7"/></g>')


STROKE = f'stroke="{INK}" stroke-width="8" stroke-linejoin="round"'

# Each game's own picture: free play's shells and flying notes, then a picture of each tune.
TILES = {
    "PlayPianoFree": "".join(small_shell(130 + 66 * i, 228, 0.32, c) for i, (_, c, _) in enumerate(NOTES[:3]))
    + small_quaver(150, 70, 1.0, "#5CB8FF") + small_quaver(60, 110, 0.8, "#FF6B6B"),
    # The scale: shells climbing a stair (the bottom left stays clear for the level badge).
    "PlayPianoMelody1": "".join(small_shell(96 + 42 * i, 230 - 36 * i, 0.24, c)
                                for i, (_, c, _) in enumerate(NOTES)),
    # The moon.
    "PlayPianoMelody2": f'<path d="M 170 60 A 90 90 0 1 0 170 240 A 120 120 0 0 1 170 60 Z" fill="#FFE14D" {STROKE}/>'
    '<circle cx="226" cy="90" r="9" fill="#FFFFFF"/><circle cx="240" cy="170" r="6" fill="#FFFFFF"/>'
    + small_quaver(188, 160, 0.8, "#FFB24C"),
    # The partridge.
    "PlayPianoMelody3": f'<ellipse cx="150" cy="180" rx="84" ry="66" fill="#C98A52" {STROKE}/>'
    f'<circle cx="206" cy="112" r="42" fill="#D9A06A" {STROKE}/><path d="M 244 108 L 272 120 L 244 130 Z" '
    f'fill="#FFB24C" {STROKE}/><circle cx="216" cy="104" r="7" fill="{INK}"/>'
    f'<path d="M 110 170 Q 150 130 190 176" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>'
    f'<path d="M 72 176 L 36 150 L 48 196 Z" fill="#A86C3C" {STROKE}/>',
    # The starfish.
    "PlayPianoMelody4": '<path d="M 150 48 L 178 118 L 252 122 L 194 168 L 214 242 L 150 200 L 86 242 L 106 168 '
    f'L 48 122 L 122 118 Z" fill="#FF9F45" {STROKE}/><circle cx="130" cy="140" r="8" fill="{INK}"/>'
    f'<circle cx="170" cy="140" r="8" fill="{INK}"/><path d="M 132 166 Q 150 182 168 166" fill="none" '
    f'stroke="{INK}" stroke-width="7" stroke-linecap="round"/>',
    # The fish.
    "PlayPianoMelody5": f'<path d="M 60 160 Q 120 70 210 150 Q 120 240 60 160 Z" fill="#5CB8FF" {STROKE}/>'
    f'<path d="M 206 150 L 262 108 L 256 196 Z" fill="#3F95DD" {STROKE}/><circle cx="100" cy="148" r="10" '
    f'fill="{INK}"/>' + small_quaver(70, 40, 0.7, "#6BD66B"),
    # The crab.
    "PlayPianoMelody6": f'<ellipse cx="150" cy="186" rx="80" ry="52" fill="#FF6B6B" {STROKE}/>'
    f'<circle cx="70" cy="106" r="30" fill="#FF6B6B" {STROKE}/><circle cx="230" cy="106" r="30" '
    f'fill="#FF6B6B" {STROKE}/><path d="M 92 160 L 76 134 M 208 160 L 224 134" stroke="{INK}" stroke-width="8"/>'
    f'<circle cx="124" cy="150" r="12" fill="#FFFFFF" stroke="{INK}" stroke-width="6"/><circle cx="176" '
    f'cy="150" r="12" fill="#FFFFFF" stroke="{INK}" stroke-width="6"/><circle cx="124" cy="152" r="5" '
    f'fill="{INK}"/><circle cx="176" cy="152" r="5" fill="{INK}"/>',
    # The bell.
    "PlayPianoMelody7": f'<path d="M 150 56 Q 88 60 86 150 Q 84 200 56 222 H 244 Q 216 200 214 150 Q 212 60 150 56 Z" '
    f'fill="#FFD23F" {STROKE}/><circle cx="150" cy="238" r="20" fill="#FFB24C" {STROKE}/>'
    f'<path d="M 110 50 Q 150 80 190 50 Q 170 30 150 48 Q 130 30 110 50 Z" fill="#FF5A5A" {STROKE}/>'
    '<path d="M 116 100 Q 106 140 112 180" fill="none" stroke="#FFFFFF" stroke-width="10" opacity="0.6" '
    'stroke-linecap="round"/>',
}
TILES_DIR = scenegen.ASSETS / "sprites" / "tiles" / "games"


def write_art():
    os.makedirs(TILES_DIR, exist_ok=True)
    for game, motif in TILES.items():
        (TILES_DIR / f"{game}.svg").write_text(tile_svg(motif))
    os.makedirs(SPRITES, exist_ok=True)
    for note, colour, _ in NOTES:
        (SPRITES / f"shell_{note.lower()}.svg").write_text(shell_svg(colour))
        (SPRITES / f"note_{note.lower()}.svg").write_text(quaver_svg(colour))
    (SPRITES / "sand.svg").write_text(sand_svg())
    (SPRITES / "your_turn.svg").write_text(bubble_svg())


# --- scenes ------------------------------------------------------------------------------------------------

def sprite(name, order, color=None):
    f = {"_sprite": name, "_sortingOrder": order}
    if color:
        f["_color"] = color
    return {"type": "SpriteRenderer", "fields": f}


def audio_child(scene, parent, name, identifier, kind, clip):
    scene.add(f"audio-{name}", name, [
        {"type": "AudioSource", "fields": {"_clip": clip, "_playOnAwake": False, "_loop": False}},
        {"type": "Audio", "fields": {"_identifier": identifier, "_type": kind}}], parent=parent)


def pointing_axolotl(scene, root, parent):
    """The mascot, its right arm raised towards the shells, beside its speech bubble."""
    scene.add(root, "YourTurn", [], parent=parent, active=False,
              transform={"position": [4.5, 1.25, 0], "scale": [0.62, 0.62]})
    parts = [("tail", [0.62, -1.0], 0), ("body", [0, -0.92], 0), ("arm_left", [-0.58, -0.7], 0),
             ("arm_right", [0.58, -0.7], 0), ("gills", [0, 0.5], 0), ("head", [0, -0.36], 0),
             ("eyes", [0, 0.58], 0)]
    for order, (part, position, _) in enumerate(parts):
        transform = {"position": position + [0]}
        if part == "arm_left":
            # Raised towards the shells below on the left.
            transform["rotation"] = -60
        scene.add(f"{root}-{part}", part, [sprite(f"axolotl/{part}", 50 + order)], parent=root,
                  transform=transform)
    scene.add(f"{root}-bubble", "Bubble", [sprite("piano/your_turn", 49)], parent=root,
              transform={"position": [-2.8, 1.3, 0], "scale": [1.3, 1.3]})


# What the game needs whole and clear of the corner buttons on every screen: the row of shells and the sign
# above the last ones (the notes fly off to the left on their own).
PLAY_AREA = (-6.0, -2.9, 6.0, 2.7)
# The undersea backdrop's size in world units.
BACKDROP = (18.0, 10.0)


def piano_scene(game, controller, melody):
    s = scenegen.game_scene(
        controller, player=None, introduction=f"voices/{game}Intro",
        hint_kind="StaticHelp" if melody else None, hint_position=(0, SHELL_Y, -1), area=PLAY_AREA,
        background_scale=[scenegen.backdrop_scale(*BACKDROP, PLAY_AREA)] * 2)
    s.add("sand", "Sand", [sprite("piano/sand", -20)], transform={"position": [0, -3.4, 1]})

    fields = s.controller_fields
    fields.update({"_playedNotesParent": "played-notes", "ShellNotes": [f"shell-{n.lower()}" for n, _, _ in NOTES]})
    for note, _, _ in NOTES:
        fields[f"_{note.lower()}Template"] = f"note-{note.lower()}"
    if melody:
        fields.update({"_yourTurn": "your-turn", "_skipButton": "skip-button"})

    # The scene's own notes: a one-shot has no long-lived fallback.
    for note, _, identifier in NOTES:
        audio_child(s, "audio", note, identifier, 1, f"piano/{note.lower()}")
    if melody:
        audio_child(s, "audio", "PlayPianoMelody2", YOUR_TURN_VOICE, 2, "voices/PlayPianoMelody2")

    for i, (note, _, _) in enumerate(NOTES):
        s.add(f"shell-{note.lower()}", f"Shell {note}", [
            sprite(f"piano/shell_{note.lower()}", 10),
            {"type": "CircleCollider2D", "fields": {"_radius": 1.0}},
            {"type": "ShellNote", "fields": {"Note": note, "IsTheNextShell": True, "_enabledColor": ENABLED,
                                             "_disabledColor": DISABLED, "_playedColor": PLAYED,
                                             "_wrongColor": WRONG}}],
            transform={"position": [SHELL_X[i], SHELL_Y, 0], "scale": [SHELL_SCALE, SHELL_SCALE]})
    s.add("played-notes", "PlayedNotes", [], transform={"position": [0, 0, -0.5]})
    if melody:
        pointing_axolotl(s, "your-turn", None)
        # Beside the return button, mirroring the settings button: clear of the shells and the sign.
        scenegen.round_button(s, "skip-button", "SkipButton", "canvas", "buttons/next", 230, 40,
                              [scenegen.call("game", "PlayPianoMelodies", "SkipAnimation")], (0, 0), size=150)

    # The note symbols, one per shell, starting above it.
    def symbol(scene, item):
        i, (note, _, _) = item
        return scene.add(f"note-{note.lower()}", f"Note {note}",
                         [sprite(f"piano/note_{note.lower()}", 20), {"type": "MusicalNote"}],
                         transform={"position": [SHELL_X[i], SYMBOL_Y, 0]}, template=True)
    scenegen.template_list(s, list(enumerate(NOTES)), symbol)

    s.write(scenegen.SCENES / f"{game}.json",
            header=f"{game}: written by game/games/piano/tools/make_piano.py; edit the script, not this file.")


# The spoken words: each game's introduction, and "your turn" in the melodies.
VOICES = {
    "en": {"PlayPianoFreeIntro": "Touch the shells and make music!",
           "PlayPianoMelodyIntro": "Listen to the tune, then play it back on the shells!",
           "PlayPianoMelody2": "Your turn! Play it on the shining shell!"},
    "fr": {"PlayPianoFreeIntro": "Touche les coquillages et fais de la musique !",
           "PlayPianoMelodyIntro": "Écoute bien la mélodie, puis rejoue-la sur les coquillages !",
           "PlayPianoMelody2": "À toi ! Joue sur le coquillage qui brille !"},
    "es": {"PlayPianoFreeIntro": "¡Toca las conchas y haz música!",
           "PlayPianoMelodyIntro": "¡Escucha la melodía y luego tócala en las conchas!",
           "PlayPianoMelody2": "¡Te toca! ¡Toca la concha que brilla!"},
    "de": {"PlayPianoFreeIntro": "Berühre die Muscheln und mach Musik!",
           "PlayPianoMelodyIntro": "Hör dir die Melodie an und spiel sie dann auf den Muscheln nach!",
           "PlayPianoMelody2": "Jetzt du! Spiel auf der leuchtenden Muschel!"},
}


def write_strings():
    def change(code, tables):
        tables.setdefault("Voices", {}).update(VOICES[code])
    scenegen.update_strings(change)


def write_scenes():
    piano_scene("PlayPianoFree", "PlayPianoController", False)
    piano_scene("PlayPianoMelody", "PlayPianoMelodies", True)


if __name__ == "__main__":
    write_art()
    write_scenes()
    write_strings()
