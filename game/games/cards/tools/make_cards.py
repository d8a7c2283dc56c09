#!/usr/bin/env python3
"""Draws the card games' art (assets/sprites/cards/, their menu tiles), writes their card animations
(assets/animations/cards-*.json and clips/cards-*.json), their four scenes (TheRightCard,
MemorizeTheRightCard, NumberSeries, LetterSeries) and their introductions in the "Voices" tables. Rerun
after changing any of them.

The animations last as long as the cards' waits: a shake 1.34 s, a face-down wrong answer 2.84 s (0.75 s
open, the shake, then closed), a face-up turn 2.0 s, a face-down turn 3.25 s, a show 0.75 s."""
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[3] / "tools" / "scenegen"))
sys.path.insert(0, str(HERE))
import cards_art as art  # noqa: E402
import scenegen  # noqa: E402

SPRITES = scenegen.ASSETS / "sprites" / "cards"
TILES = scenegen.ASSETS / "sprites" / "tiles" / "games"
CLIPS = scenegen.ANIMATIONS / "clips"

# The game's audio identifiers by name (game/audio/AudioIdentifier.h; stored by number).
VOICE = {"Circle": 84, "Square": 85, "Star": 86, "Triangle": 87, "Heart": 83, "Diamond": 81, "Flower": 82,
         "Crescent": 97, "Cross": 98, "Arrow": 94}
DIGITS = ["Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"]

# World layout (10 units high): the mermaid and her bubble above, the cards below, all inside the play area.
PLAY_AREA = (-5.6, -3.2, 5.6, 3.3)
BACKDROP = (18, 10)
CARD_Y = -1.45
MERMAID = (-3.0, 1.75)
BUBBLE = (0.9, 1.95)
BONE = (0.0, 0.05)  # from the bubble's centre
FOUR = [[-4.2, CARD_Y, 0], [-1.4, CARD_Y, 0], [1.4, CARD_Y, 0], [4.2, CARD_Y, 0]]
THREE = [[-3.2, CARD_Y, 0], [0, CARD_Y, 0], [3.2, CARD_Y, 0]]


# --- art ------------------------------------------------------------------------------------------------

def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def write_art():
    for name in art.SHAPES:
        write(SPRITES / f"{name}.svg", art.shape_svg(name))
    for name in art.ANIMALS:
        write(SPRITES / f"{name}.svg", art.animal_svg(name))
    for i, ch in enumerate("0123456789"):
        write(SPRITES / f"digit_{ch}.svg", art.glyph_svg(ch, i))
    for i, ch in enumerate("ABCDEFGHIJKLMNOPQRSTUVWXYZ"):
        write(SPRITES / f"letter_{ch}.svg", art.glyph_svg(ch, i))
    write(SPRITES / "card_back.svg", art.card_back_svg())
    write(SPRITES / "card_front.svg", art.card_front_svg())
    write(SPRITES / "mermaid.svg", art.mermaid_svg())
    write(SPRITES / "bubble.svg", art.bubble_svg())
    write(SPRITES / "score.svg", art.score_svg())
    write(TILES / "TheRightCard.svg", art.tile_the_right_card())
    write(TILES / "MemorizeTheRightCard.svg", art.tile_memorize())
    write(TILES / "NumberSeries.svg", art.tile_series("123", "#FFD27A"))
    write(TILES / "LetterSeries.svg", art.tile_series("ABC", "#B9F3C4"))


# --- animations -------------------------------------------------------------------------------------------

def face(front, at=0):
    """Front and Back shown or hidden from `at` seconds."""
    return [{"target": "Front", "property": "active", "keys": [{"time": at, "value": front}]},
            {"target": "Back", "property": "active", "keys": [{"time": at, "value": not front}]}]


def flip(start, to_front, length=0.5):
    """A flip about the card's upright axis, changing face half-way."""
    mid = start + length / 2
    return ([{"property": "scale", "keys": [{"time": start, "value": 1, "ease": "easeIn"},
                                            {"time": mid, "value": [0, 1.06], "ease": "easeOut"},
                                            {"time": start + length, "value": 1}]}] +
            [{"target": "Front", "property": "active", "keys": [{"time": start, "value": not to_front},
                                                                {"time": mid, "value": to_front}]},
             {"target": "Back", "property": "active", "keys": [{"time": start, "value": to_front},
                                                               {"time": mid, "value": not to_front}]}])


def shake(start, length=1.34):
    keys = [{"time": start, "value": [0, 0]}]
    for i, dx in enumerate((-0.16, 0.16, -0.13, 0.13, -0.08, 0.08, -0.04)):
        keys.append({"time": round(start + 0.1 + i * 0.12, 3), "value": [dx, 0]})
    keys.append({"time": round(start + length, 3), "value": [0, 0]})
    return [{"property": "position", "ease": "linear", "keys": keys},
            {"property": "rotation", "keys": [{"time": start, "value": 0}, {"time": start + 0.3, "value": 6},
                                              {"time": start + 0.6, "value": -6}, {"time": start + 0.9, "value": 3},
                                              {"time": start + length, "value": 0}]},
            {"target": "Front", "property": "tint", "keys": [{"time": start, "value": "#ffffff"},
                                                             {"time": start + 0.15, "value": "#ff9a9a"},
                                                             {"time": start + length, "value": "#ffffff"}]}]


def merge_tracks(tracks):
    """One track per target and property: the keys of tracks that drive the same one are merged in time order
    (a later track's key wins at the same moment)."""
    merged, order = {}, []
    for t in tracks:
        key = (t.get("target"), t["property"])
        if key not in merged:
            merged[key] = dict(t, keys=[])
            order.append(key)
        by_time = {k["time"]: k for k in merged[key]["keys"]}
        by_time.update({k["time"]: k for k in t["keys"]})
        merged[key]["keys"] = [by_time[time] for time in sorted(by_time)]
    return [merged[key] for key in order]


def clip(name, comment, length, tracks):
    scenegen.write_json(CLIPS / f"cards-{name}.json",
                        {"comment": comment, "length": length, "ease": "easeInOut", "tracks": merge_tracks(tracks)})
    return f"cards-{name}"


def write_clips():
    clip("arrive-up", "A face-up card pops in.", 0.5,
         face(True) + [{"property": "scale", "keys": [{"time": 0, "value": 0, "ease": "easeOut"},
                                                      {"time": 0.3, "value": 1.12}, {"time": 0.5, "value": 1}]}])
    clip("arrive-down", "A face-down card pops in.", 0.5,
         face(False) + [{"property": "scale", "keys": [{"time": 0, "value": 0, "ease": "easeOut"},
                                                       {"time": 0.3, "value": 1.12}, {"time": 0.5, "value": 1}]}])
    clip("arrive-memorize", "A card to remember pops in face up, shows its face for two seconds and closes.", 3.0,
         [{"property": "scale", "keys": [{"time": 0, "value": 0, "ease": "easeOut"}, {"time": 0.3, "value": 1.12},
                                         {"time": 0.5, "value": 1}, {"time": 2.5, "value": 1, "ease": "easeIn"},
                                         {"time": 2.75, "value": [0, 1.06], "ease": "easeOut"},
                                         {"time": 3.0, "value": 1}]},
          {"target": "Front", "property": "active", "keys": [{"time": 0, "value": True}, {"time": 2.75, "value": False}]},
          {"target": "Back", "property": "active", "keys": [{"time": 0, "value": False}, {"time": 2.75, "value": True}]}])
    clip("up", "A face-up card at rest.", 0.1, face(True))
    clip("down", "A face-down card at rest.", 0.1, face(False))
    clip("shake", "WrongAnswer of a face-up card: it shakes and blushes for 1.34 s.", 1.34, face(True) + shake(0))
    clip("wrong-down", "WrongAnswer of a face-down card: it opens (0.75 s), shakes with its wrong face, closes.",
         2.84, flip(0, True, 0.75) + shake(0.75) + flip(2.09, False, 0.75))
    clip("turn-up", "Turn of a face-up card: it swells and spins in its sparkles for 2 s, then is gone.", 2.0,
         face(True) + [{"property": "scale", "keys": [{"time": 0, "value": 1, "ease": "easeOut"},
                                                      {"time": 0.4, "value": 1.25}, {"time": 1.5, "value": 1.2,
                                                                                     "ease": "easeIn"},
                                                      {"time": 2.0, "value": 0}]},
                       {"property": "rotation", "keys": [{"time": 0, "value": 0}, {"time": 0.4, "value": -8},
                                                         {"time": 0.8, "value": 8}, {"time": 1.2, "value": -4},
                                                         {"time": 1.5, "value": 0}, {"time": 2.0, "value": 180}]}])
    clip("turn-down", "Turn of a face-down card: it opens, shows its face, then swells and spins away (3.25 s).",
         3.25, flip(0, True, 0.75) +
         [{"property": "scale", "keys": [{"time": 0, "value": 1, "ease": "easeIn"},
                                         {"time": 0.375, "value": [0, 1.06], "ease": "easeOut"},
                                         {"time": 0.75, "value": 1}, {"time": 1.25, "value": 1, "ease": "easeOut"},
                                         {"time": 1.65, "value": 1.25}, {"time": 2.75, "value": 1.2, "ease": "easeIn"},
                                         {"time": 3.25, "value": 0}]},
          {"property": "rotation", "keys": [{"time": 1.25, "value": 0}, {"time": 2.75, "value": 0},
                                            {"time": 3.25, "value": 180}]}])
    clip("show", "Show: a face-down card flips to its face in 0.75 s and stays open.", 0.75, flip(0, True, 0.75))
    clip("hide", "Hide: an open card flips back in 0.5 s.", 0.5, flip(0, False, 0.5))
    clip("leave", "Disappear of a card that was not the answer: it shrinks away.", 0.6,
         [{"property": "scale", "keys": [{"time": 0, "value": 1, "ease": "easeOut"}, {"time": 0.15, "value": 1.1,
                                                                                     "ease": "easeIn"},
                                         {"time": 0.6, "value": 0}]}])
    clip("series-leave", "The series' end: a found card spins up in its sparkles and is gone (2 s).", 2.0,
         face(True) + [{"property": "scale", "keys": [{"time": 0, "value": 1, "ease": "easeOut"},
                                                      {"time": 0.5, "value": 1.2}, {"time": 1.4, "value": 1.1,
                                                                                    "ease": "easeIn"},
                                                      {"time": 2.0, "value": 0}]},
                       {"property": "position", "keys": [{"time": 0, "value": [0, 0]}, {"time": 2.0,
                                                                                        "value": [0, 1.2]}]},
                       {"property": "rotation", "keys": [{"time": 1.2, "value": 0}, {"time": 2.0, "value": 270}]}])


PARAMETERS = [{"name": n, "type": "trigger"} for n in ("Initialize", "Show", "Hide", "Turn", "WrongAnswer", "Disappear")] + \
    [{"name": "Select", "type": "bool"}]


def controller(name, comment, default, states, transitions):
    scenegen.write_json(scenegen.ANIMATIONS / f"{name}.json", {
        "comment": comment, "parameters": PARAMETERS, "defaultState": default, "states": states,
        "transitions": transitions})


def write_controllers():
    controller("cards-face-up", "A face-up right card: arrives, shakes when wrong, turns away or leaves.", "Arrive",
               [{"name": "Arrive", "clip": "cards-arrive-up"}, {"name": "Idle", "clip": "cards-up"},
                {"name": "WrongAnswer", "clip": "cards-shake"}, {"name": "Turn", "clip": "cards-turn-up"},
                {"name": "Disappear", "clip": "cards-leave"}],
               [{"from": "Arrive", "to": "Idle", "atEnd": True},
                {"from": "any", "to": "Turn", "trigger": "Turn"},
                {"from": "any", "to": "Disappear", "trigger": "Disappear"},
                {"from": "Idle", "to": "WrongAnswer", "trigger": "WrongAnswer"},
                {"from": "WrongAnswer", "to": "Idle", "atEnd": True}])
    controller("cards-memorize", "A right card to remember: arrives open and closes, opens when wrong, turns away.",
               "Arrive",
               [{"name": "Arrive", "clip": "cards-arrive-memorize"}, {"name": "Back", "clip": "cards-down"},
                {"name": "WrongAnswer", "clip": "cards-wrong-down"}, {"name": "Turn", "clip": "cards-turn-down"},
                {"name": "Disappear", "clip": "cards-leave"}],
               [{"from": "Arrive", "to": "Back", "atEnd": True},
                {"from": "any", "to": "Turn", "trigger": "Turn"},
                {"from": "any", "to": "Disappear", "trigger": "Disappear"},
                {"from": "Back", "to": "WrongAnswer", "trigger": "WrongAnswer"},
                {"from": "WrongAnswer", "to": "Back", "atEnd": True}])
    controller("cards-series", "A series card: arrives face down, opens while named, opens for good when found.",
               "Arrive",
               [{"name": "Arrive", "clip": "cards-arrive-down"}, {"name": "Back", "clip": "cards-down"},
                {"name": "Show", "clip": "cards-show"}, {"name": "Hide", "clip": "cards-hide"},
                {"name": "WrongAnswer", "clip": "cards-wrong-down"}, {"name": "Disappear", "clip": "cards-series-leave"}],
               [{"from": "Arrive", "to": "Back", "atEnd": True},
                {"from": "any", "to": "Disappear", "trigger": "Disappear"},
                {"from": "Back", "to": "Show", "trigger": "Show"},
                {"from": "Show", "to": "Hide", "trigger": "Hide"},
                {"from": "Hide", "to": "Back", "atEnd": True},
                {"from": "Back", "to": "WrongAnswer", "trigger": "WrongAnswer"},
                {"from": "WrongAnswer", "to": "Back", "atEnd": True}])
    scenegen.write_json(scenegen.ANIMATIONS / "cards-picture.json", {
        "comment": "A card's picture, and its copy in the bubble: pops in, and the copy shrinks away for good.",
        "parameters": [{"name": "Appear", "type": "trigger"}, {"name": "Disappear", "type": "trigger"}],
        "defaultState": "Appear",
        "states": [{"name": "Appear", "clip": "pop-in"}, {"name": "Idle"},
                   {"name": "Disappear", "clip": "shrink-away", "hooks": ["DestroyAfterAnimation"]}],
        "transitions": [{"from": "Appear", "to": "Idle", "atEnd": True},
                        {"from": "any", "to": "Disappear", "trigger": "Disappear"}]})


# --- scenes -----------------------------------------------------------------------------------------------

def card_template(s, oid, variant, animator, fields=None):
    f = {"Animator": oid, "Particles": f"{oid}-sparkles", "Picture": f"{oid}-picture"}
    f.update(fields or {})
    s.add(oid, "Card", [{"type": variant, "fields": f}, {"type": "Animator", "fields": {"_controller": animator}},
                        {"type": "BoxCollider2D", "fields": {"_size": [2.1, 2.8]}}], template=True)
    s.add(f"{oid}-back", "Back", [{"type": "SpriteRenderer", "fields": {"_sprite": "cards/card_back",
                                                                         "_sortingOrder": 5}}], parent=oid)
    s.add(f"{oid}-front", "Front", [{"type": "SpriteRenderer", "fields": {"_sprite": "cards/card_front",
                                                                           "_sortingOrder": 5}}], parent=oid)
    s.add(f"{oid}-picture", "Picture", [
        {"type": "SpriteChild", "fields": {"_spriteRenderer": f"{oid}-sprite"}},
        {"type": "Animator", "fields": {"_controller": "cards-picture"}}, {"type": "DestroyAfterAnimation"}],
        parent=f"{oid}-front")
    s.add(f"{oid}-sprite", "Sprite", [{"type": "SpriteRenderer", "fields": {"_sprite": "cards/circle",
                                                                             "_sortingOrder": 6}}],
          parent=f"{oid}-picture")
    # Gold and coral on the cream face, so that they show.
    sparkles = scenegen.particles(burst=40, color2="#FF9F1C", lifetime=1.0, speed=3.2, size=0.32, radius=1.2,
                                  duration=2.0, rate=60, gravity=-0.4, order=30, maximum=240, color="#FFD93D")
    sparkles["fields"]["_looping"] = True
    s.add(f"{oid}-sparkles", "Sparkles", [sparkles], parent=oid, transform={"position": [0, 0, -0.1]})
    return oid


def mermaid_and_bubble(s, appear):
    s.add("mermaid", "Mermaid", [{"type": "SpriteRenderer", "fields": {"_sprite": "cards/mermaid", "_sortingOrder": 2}},
                                 {"type": "Animator", "fields": {"_controller": "object"}}],
          transform={"position": [MERMAID[0], MERMAID[1], 0.3]})
    s.add("bubble", "Bubble", [{"type": "SpriteRenderer", "fields": {"_sprite": "cards/bubble", "_sortingOrder": 3}},
                               {"type": "Bubble", "fields": {"_bigBubbleBone": "bubble-bone", "_appearOnCreate": appear}},
                               {"type": "Animator", "fields": {"_controller": "appear" if appear else "hidden"}}],
          transform={"position": [BUBBLE[0], BUBBLE[1], 0.2]})
    s.add("bubble-bone", "BigBubbleBone", [], parent="bubble", transform={"position": [BONE[0], BONE[1], -0.05]})


def card_data(entries):
    return {"type": "CardsDataController", "fields": {"_cardsData": [
        {"Id": oid, "Sprite": sprite, "Position": [0, 0.05, 0], "Scale": [1, 1, 1], "Color": "#ffffff",
         "AudioIdentifier": voice} for oid, sprite, voice in entries]}}


def scene(game, controller, fields, entries, variant, animator, positions, score, template_fields=None,
          bubble_appears=True):
    s = scenegen.game_scene(
        controller, goal=10 if score else None, score_sprite="cards/score" if score else None, player=None,
        introduction=f"voices/{game}Intro", hint_kind="StaticHelp", hint_position=(0, CARD_Y, -1),
        area=PLAY_AREA, background_scale=[scenegen.backdrop_scale(*BACKDROP, PLAY_AREA)] * 2)
    s.add("cards-data", "CardsData", [card_data(entries)])
    mermaid_and_bubble(s, bubble_appears)
    card_template(s, "card", variant, animator, template_fields)
    f = s.controller_fields
    f.update({"CardsDataController": "cards-data", "CardsPositions": positions, "CardTemplate": "card",
              "StaticHelp": "hint", "_bubble": "bubble", "_mermaidAnimator": "mermaid"})
    f.update(fields)
    s.write(scenegen.SCENES / f"{game}.json",
            header=f"{game}: written by game/games/cards/tools/make_cards.py; edit the script, not this file.")


def write_scenes():
    shapes = [(n, f"cards/{n}", VOICE[n.capitalize()]) for n in art.SHAPES]
    scene("TheRightCard", "TheRightCardController", {"InitializationDuration": 1.0, "_turnCardWaiting": 1.5},
          shapes, "RightCard", "cards-face-up", FOUR, True, {"_turnWaiting": 2.0})
    animals = [(n, f"cards/{n}", 0) for n in art.ANIMALS]
    scene("MemorizeTheRightCard", "TheRightCardController", {"InitializationDuration": 3.2, "_turnCardWaiting": 2.5},
          animals, "MemoryRightCard", "cards-memorize", THREE, True)
    digits = [(f"digit{i}", f"cards/digit_{i}", 56 + i) for i in range(10)]
    scene("NumberSeries", "CardSeriesController", {}, digits, "SeriesCard", "cards-series", FOUR, False,
          bubble_appears=False)
    letters = [(ch, f"cards/letter_{ch}", 30 + i) for i, ch in enumerate("ABCDEFGHIJKLMNOPQRSTUVWXYZ")]
    scene("LetterSeries", "CardSeriesController", {}, letters, "SeriesCard", "cards-series", FOUR, False,
          bubble_appears=False)


# --- introductions ------------------------------------------------------------------------------------------

INTRODUCTIONS = {
    "TheRightCardIntro": {
        "en": "Find the card with the picture in the bubble!",
        "fr": "Trouve la carte avec l'image de la bulle !",
        "es": "¡Busca la carta con el dibujo de la burbuja!",
        "de": "Finde die Karte mit dem Bild aus der Blase!"},
    "MemorizeTheRightCardIntro": {
        "en": "Look at the cards, then find the one in the bubble!",
        "fr": "Regarde bien les cartes, puis trouve celle de la bulle !",
        "es": "¡Mira bien las cartas y busca la de la burbuja!",
        "de": "Schau dir die Karten an und finde die aus der Blase!"},
    "NumberSeriesIntro": {
        "en": "Listen, and remember each number!",
        "fr": "Écoute, et retiens chaque nombre !",
        "es": "¡Escucha y recuerda cada número!",
        "de": "Hör zu und merk dir jede Zahl!"},
    "LetterSeriesIntro": {
        "en": "Listen, and remember each letter!",
        "fr": "Écoute, et retiens chaque lettre !",
        "es": "¡Escucha y recuerda cada letra!",
        "de": "Hör zu und merk dir jeden Buchstaben!"},
}


def write_strings():
    def change(code, tables):
        for entry, texts in INTRODUCTIONS.items():
            tables["Voices"][entry] = texts[code]
    scenegen.update_strings(change)


if __name__ == "__main__":
    write_art()
    write_clips()
    write_controllers()
    write_scenes()
    write_strings()
