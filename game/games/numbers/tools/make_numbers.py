#!/usr/bin/env python3
"""Writes the counting games: their menu tiles, the scenes CountTo9, CountWithCards, AlphabetWithCardsAI,
AlphabetWithCardsJR and AlphabetWithCardsSZ, and their introductions in the "Voices" tables. The cards, the
digits, the letters, the sea animals, the mermaid and her bubble are the card games' (game/games/cards/tools/);
rerun after changing any of them."""
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[3] / "tools" / "scenegen"))
sys.path.insert(0, str(HERE.parents[1] / "cards" / "tools"))
import cards_art as art  # noqa: E402
import make_cards as cards  # noqa: E402
import pairs_art  # noqa: E402
import scenegen  # noqa: E402

# The game's audio identifiers (game/audio/AudioIdentifier.h; stored by number): A = 30 ... Z = 55,
# Zero = 56 ... Nine = 65.
LETTER_VOICE = {ch: 30 + i for i, ch in enumerate("ABCDEFGHIJKLMNOPQRSTUVWXYZ")}
DIGIT_VOICE = {i: 56 + i for i in range(10)}

# Count to nine: one whale to nine shrimps, in step order.
THINGS = ["whale", "octopus", "turtle", "fish", "crab", "starfish", "jellyfish", "seahorse", "shrimp"]
QUESTION = (0, 1.55)
THING_STEP = 1.3
THING_SCALE = 0.68
COUNT_AREA = (-5.6, -3.45, 5.6, 3.1)
COUNT_Y = -1.95
FOUR = [[-4.2, COUNT_Y, 0], [-1.4, COUNT_Y, 0], [1.4, COUNT_Y, 0], [4.2, COUNT_Y, 0]]

# The card lists: nine places in two rows under the mermaid and her bubble (eight for S to Z).
LIST_RATIO = 0.62
LIST_AREA = (-5.6, -3.65, 5.6, 3.45)
MERMAID = (-4.4, 1.55)
BUBBLE = (-0.9, 1.95)


def list_places(count):
    top = min(count // 2, 4)
    bottom = count - top
    row = lambda n, y: [[round(-1.9 * (n - 1) / 2 + 1.9 * i, 3), y, 0] for i in range(n)]  # noqa: E731
    return row(bottom, -2.75) + row(top, -0.8)


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def tile_list(chars, colour, asked):
    """Cards of a list under the mermaid's bubble, which asks for one of them."""
    glyph = lambda ch, i, scale: (f'<g transform="translate({-50 * scale} {-70 * scale}) scale({scale})">'  # noqa: E731
                                  f'{art.glyph_body(ch, art.GLYPH_COLOURS[(i * 3) % len(art.GLYPH_COLOURS)])}</g>')
    bubble = (f'<ellipse cx="196" cy="86" rx="62" ry="50" fill="#FFFFFF" stroke="{art.INK}" stroke-width="6"/>'
              f'<circle cx="138" cy="134" r="8" fill="#FFFFFF" stroke="{art.INK}" stroke-width="5"/>'
              f'<g transform="translate(196 86)">{glyph(asked, chars.index(asked), 0.55)}</g>')
    cards_ = "".join(art.mini_card(70 + 80 * i, 210 + (i % 2) * 10, (-8, 4, 10)[i], glyph(ch, i, 0.5))
                     for i, ch in enumerate(chars))
    return art.tile(colour, cards_ + bubble)


def write_tiles():
    write(cards.TILES / "CountWithCards.svg", tile_list("123", "#FFC4A3", "2"))
    write(cards.TILES / "AlphabetWithCardsAI.svg", tile_list("ABI", "#C9B6FF", "A"))
    write(cards.TILES / "AlphabetWithCardsJR.svg", tile_list("JKR", "#9BD7F5", "K"))
    write(cards.TILES / "AlphabetWithCardsSZ.svg", tile_list("STZ", "#B9F3C4", "Z"))
    # Three fish and the card of three.
    fish, defs = pairs_art.small(art.animal_fish, 0.5)
    school = "".join(f'<g transform="translate({x} {y})">{fish}</g>' for x, y in ((72, 86), (150, 66), (228, 86)))
    three = f'<g transform="translate(-25 -35) scale(0.5)">{art.glyph_body("3", "#4D96FF")}</g>'
    write(cards.TILES / "CountTo9.svg", art.tile("#FFE08A", school + art.mini_card(150, 200, 6, three), defs))


def question(s, number):
    """The question of `number`: that many animals of one kind in two rows (five above, the rest below)."""
    oid = f"question-{number}"
    s.add(oid, "Question", [{"type": "Animator", "fields": {"_controller": "appear"}}], template=True)
    top = min(number, 5)
    rows = [top, number - top] if number > 5 else [number]
    k = 0
    for r, n in enumerate(rows):
        y = 0 if len(rows) == 1 else (0.65 if r == 0 else -0.65)
        for i in range(n):
            x = round(-THING_STEP * (n - 1) / 2 + THING_STEP * i, 3)
            s.add(f"{oid}-{k}", "Thing", [{"type": "SpriteRenderer", "fields": {
                "_sprite": f"cards/{THINGS[number - 1]}", "_sortingOrder": 4}}], parent=oid,
                transform={"position": [x, y, 0], "scale": [THING_SCALE, THING_SCALE]})
            k += 1
    return oid


def count_to_9():
    game = "CountTo9"
    s = scenegen.game_scene(
        "CountTo9Controller", player=None, introduction=f"voices/{game}Intro", hint_kind="StaticHelp",
        hint_position=(0, COUNT_Y, -1), area=COUNT_AREA,
        background_scale=[scenegen.backdrop_scale(*cards.BACKDROP, COUNT_AREA)] * 2)
    # The controller says the number itself: the cards carry no voice.
    s.add("cards-data", "CardsData", [cards.card_data([(f"digit{i}", f"cards/digit_{i}", 0) for i in range(1, 10)])])
    cards.card_template(s, "card", "RightCard", "cards-face-up", {"_turnWaiting": 2.0})
    questions = [question(s, n) for n in range(1, 10)]
    s.controller_fields.update({"CardsDataController": "cards-data", "CardsPositions": FOUR, "CardTemplate": "card",
                                "StaticHelp": "hint", "_questions": questions,
                                "_questionsPosition": [QUESTION[0], QUESTION[1], 0]})
    s.write(scenegen.SCENES / f"{game}.json",
            header=f"{game}: written by game/games/numbers/tools/make_numbers.py; edit the script, not this file.")


def card_list(game, entries):
    s = scenegen.game_scene(
        "CountWithCardsController", player=None, introduction=f"voices/{game}Intro", hint_kind="StaticHelp",
        hint_position=(0, -2.75, -1), area=LIST_AREA,
        background_scale=[scenegen.backdrop_scale(*cards.BACKDROP, LIST_AREA)] * 2)
    s.add("cards-data", "CardsData", [cards.card_data(entries)])
    cards.mermaid_and_bubble(s, False)
    s.find("mermaid")["transform"]["position"] = [MERMAID[0], MERMAID[1], 0.3]
    s.find("bubble")["transform"]["position"] = [BUBBLE[0], BUBBLE[1], 0.2]
    cards.card_template(s, "card", "RightCard", "cards-face-up", {"_turnWaiting": 2.0})
    s.controller_fields.update({"CardsDataController": "cards-data", "CardsPositions": list_places(len(entries)),
                                "CardTemplate": "card", "ScaleRatio": LIST_RATIO, "StaticHelp": "hint",
                                "_bubble": "bubble", "_mermaidAnimator": "mermaid", "_initializationDuration": 1.5})
    s.write(scenegen.SCENES / f"{game}.json",
            header=f"{game}: written by game/games/numbers/tools/make_numbers.py; edit the script, not this file.")


def write_scenes():
    count_to_9()
    card_list("CountWithCards", [(f"digit{i}", f"cards/digit_{i}", DIGIT_VOICE[i]) for i in range(1, 10)])
    for game, letters in (("AlphabetWithCardsAI", "ABCDEFGHI"), ("AlphabetWithCardsJR", "JKLMNOPQR"),
                          ("AlphabetWithCardsSZ", "STUVWXYZ")):
        card_list(game, [(ch, f"cards/letter_{ch}", LETTER_VOICE[ch]) for ch in letters])


INTRODUCTIONS = {
    "CountTo9Intro": {
        "en": "Count the sea animals, and touch the card of their number!",
        "fr": "Compte les animaux de la mer, et touche la carte de leur nombre !",
        "es": "¡Cuenta los animales del mar y toca la carta de su número!",
        "de": "Zähl die Meerestiere und tippe auf die Karte mit ihrer Zahl!"},
    "CountWithCardsIntro": {
        "en": "Find the number in the bubble: one, two, three, up to nine!",
        "fr": "Trouve le nombre de la bulle : un, deux, trois, jusqu'à neuf !",
        "es": "¡Busca el número de la burbuja: uno, dos, tres, hasta nueve!",
        "de": "Finde die Zahl aus der Blase: eins, zwei, drei, bis neun!"},
    "AlphabetWithCardsAIIntro": {
        "en": "Find the letter in the bubble, from A to I!",
        "fr": "Trouve la lettre de la bulle, de A à I !",
        "es": "¡Busca la letra de la burbuja, de la A a la I!",
        "de": "Finde den Buchstaben aus der Blase, von A bis I!"},
    "AlphabetWithCardsJRIntro": {
        "en": "Find the letter in the bubble, from J to R!",
        "fr": "Trouve la lettre de la bulle, de J à R !",
        "es": "¡Busca la letra de la burbuja, de la J a la R!",
        "de": "Finde den Buchstaben aus der Blase, von J bis R!"},
    "AlphabetWithCardsSZIntro": {
        "en": "Find the letter in the bubble, from S to Z!",
        "fr": "Trouve la lettre de la bulle, de S à Z !",
        "es": "¡Busca la letra de la burbuja, de la S a la Z!",
        "de": "Finde den Buchstaben aus der Blase, von S bis Z!"},
}


def write_strings():
    def change(code, tables):
        for entry, texts in INTRODUCTIONS.items():
            tables["Voices"][entry] = texts[code]
    scenegen.update_strings(change)


if __name__ == "__main__":
    write_tiles()
    write_scenes()
    write_strings()
