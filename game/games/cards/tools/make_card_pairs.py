#!/usr/bin/env python3
"""Draws and writes the couples, memory, follow-the-card and sea-shell games: their art
(assets/sprites/cards/, their menu tiles), their animations (assets/animations/cards-*.json, shells.json and
clips), the scenes FindCouples6, FindCouples12, Memory6, Memory12, FollowTheCard and PickUpTheSeaShells, and
their introductions in the "Voices" tables. The card template, the mermaid and her bubble come from
make_cards.py. Rerun after changing any of them.

The animations last as long as the games' waits: an entrance lands at 0.8 s, a show takes 0.75 s, a turn
2.0 s (a memory card's 2.75 s, opening first), a shell's jump into the basket 1.75 s, its shake 1.0 s."""
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[3] / "tools" / "scenegen"))
sys.path.insert(0, str(HERE))
import cards_art as art  # noqa: E402
import make_cards as cards  # noqa: E402
import pairs_art  # noqa: E402
import scenegen  # noqa: E402

ANIMALS = ["fish", "crab", "starfish", "seahorse", "turtle", "octopus", "jellyfish", "whale", "shrimp", "narwhal"]
SHELLS = list(pairs_art.SHELLS)

# The couples games: 6 places in two rows of three, 12 in two rows of six (smaller cards).
SIX = [[x, y, 0] for y in (-1.55, 1.55) for x in (-2.6, 0, 2.6)]
TWELVE = [[x, y, 0] for y in (-1.35, 1.3) for x in (-4.5, -2.7, -0.9, 0.9, 2.7, 4.5)]
COUPLES_AREA = (-5.6, -3.2, 5.6, 3.3)

# Follow the card: the row low, so that the cards' rise (2.5) and the swaps (3.25 up and down) stay on
# screen; the camera widens for the whole course of the shuffle.
FOLLOW_Y = -2.1
FOLLOW_RATIO = 0.8
FOLLOW = [[-3.2, FOLLOW_Y, 0], [0, FOLLOW_Y, 0], [3.2, FOLLOW_Y, 0]]
FOLLOW_AREA = (-5.6, FOLLOW_Y + 2.5 - 3.25 - 1.25, 5.6, FOLLOW_Y + 2.5 + 3.25 + 1.25)

# The shells' row is fixed by the game at y = -3 (x from -3.75 to 3.75), the basket to the right above.
SHELLS_AREA = (-5.6, -4.0, 5.6, 3.4)
BASKET = (3.9, 0.6)


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def write_art():
    for name in pairs_art.EXTRA_ANIMALS:
        write(cards.SPRITES / f"{name}.svg", pairs_art.animal_svg(name))
    for name in SHELLS:
        write(cards.SPRITES / f"shell_{name}.svg", pairs_art.shell_svg(name))
    write(cards.SPRITES / "basket.svg", pairs_art.basket_svg())
    write(cards.SPRITES / "veil.svg", pairs_art.veil_svg())
    write(cards.TILES / "FindCouples6.svg", pairs_art.tile_couples(False))
    write(cards.TILES / "FindCouples12.svg", pairs_art.tile_couples(True))
    write(cards.TILES / "Memory6.svg", pairs_art.tile_memory(False))
    write(cards.TILES / "Memory12.svg", pairs_art.tile_memory(True))
    write(cards.TILES / "FollowTheCard.svg", pairs_art.tile_follow())
    write(cards.TILES / "PickUpTheSeaShells.svg", pairs_art.tile_shells())


# --- animations -------------------------------------------------------------------------------------------

def write_animations():
    face, flip, clip = cards.face, cards.flip, cards.clip
    clip("unseen", "A card laid but not yet come in: neither face shows.", 0.1,
         [{"target": "Front", "property": "active", "keys": [{"time": 0, "value": False}]},
          {"target": "Back", "property": "active", "keys": [{"time": 0, "value": False}]}])
    clip("deal", "Initialize: a card is dealt face down and lands at 0.8 s (its bubble sound).", 0.95,
         face(False) + [{"property": "scale", "keys": [{"time": 0, "value": 0, "ease": "easeOut"},
                                                       {"time": 0.6, "value": 1.15, "ease": "easeIn"},
                                                       {"time": 0.8, "value": 1},
                                                       {"time": 0.88, "value": [1.06, 0.94]},
                                                       {"time": 0.95, "value": 1}]}])
    clip("selected", "A face-up card while selected: it lifts and grows a little, and stays so.", 0.2,
         face(True) + [{"property": "scale", "keys": [{"time": 0, "value": 1, "ease": "backOut"},
                                                      {"time": 0.2, "value": 1.14}]},
                       {"property": "position", "keys": [{"time": 0, "value": [0, 0]}, {"time": 0.2,
                                                                                        "value": [0, 0.18]}]},
                       {"target": "Front", "property": "tint", "keys": [{"time": 0, "value": "#ffffff"},
                                                                        {"time": 0.2, "value": "#fff2a8"}]}])
    clip("deselected", "A face-up card let go: back to its place.", 0.2,
         face(True) + [{"property": "scale", "keys": [{"time": 0, "value": 1.14}, {"time": 0.2, "value": 1}]},
                       {"property": "position", "keys": [{"time": 0, "value": [0, 0.18]}, {"time": 0.2,
                                                                                           "value": [0, 0]}]}])
    clip("memory-turn", "Turn of a paired memory card (already open): it swells and spins away in 2 s.", 2.0,
         face(True) + [{"property": "scale", "keys": [{"time": 0, "value": 1, "ease": "easeOut"},
                                                      {"time": 0.4, "value": 1.25},
                                                      {"time": 1.5, "value": 1.2, "ease": "easeIn"},
                                                      {"time": 2.0, "value": 0}]},
                       ])
    # A pair turns together, often beside the last pair: they swell and shrink away without spinning, which
    # the software renderer draws at a fraction of the cost.
    clip("couple-turn", "Turn of a paired card: it swells in its sparkles for 2 s, then shrinks away.", 2.0,
         face(True) + [{"property": "scale", "keys": [{"time": 0, "value": 1, "ease": "easeOut"},
                                                      {"time": 0.4, "value": 1.25},
                                                      {"time": 1.5, "value": 1.2, "ease": "easeIn"},
                                                      {"time": 2.0, "value": 0}]},
                       {"property": "position", "keys": [{"time": 0, "value": [0, 0]}, {"time": 0.4,
                                                                                        "value": [0, 0.2]},
                                                         {"time": 2.0, "value": [0, 0.2]}]}])
    cards.controller(
        "cards-couple", "A couples card: dealt face down, shown for good, lifted while selected, turned away.",
        "Unseen",
        [{"name": "Unseen", "clip": "cards-unseen"}, {"name": "Initialize", "clip": "cards-deal"},
         {"name": "Back", "clip": "cards-down"}, {"name": "Show", "clip": "cards-show"},
         {"name": "Up", "clip": "cards-up"}, {"name": "Selected", "clip": "cards-selected"},
         {"name": "Deselect", "clip": "cards-deselected"}, {"name": "Turn", "clip": "cards-couple-turn"}],
        [{"from": "any", "to": "Initialize", "trigger": "Initialize"},
         {"from": "any", "to": "Turn", "trigger": "Turn"},
         {"from": "Initialize", "to": "Back", "atEnd": True},
         {"from": "Back", "to": "Show", "trigger": "Show"},
         {"from": "Initialize", "to": "Show", "trigger": "Show"},
         {"from": "Show", "to": "Up", "atEnd": True},
         {"from": "Up", "to": "Selected", "bool": "Select", "value": True},
         {"from": "Selected", "to": "Deselect", "bool": "Select", "value": False},
         {"from": "Deselect", "to": "Up", "atEnd": True}])
    cards.controller(
        "cards-memory", "A memory card: dealt face down, opened and closed, opened while selected, turned away.",
        "Unseen",
        [{"name": "Unseen", "clip": "cards-unseen"}, {"name": "Initialize", "clip": "cards-deal"},
         {"name": "Back", "clip": "cards-down"}, {"name": "Show", "clip": "cards-show"},
         {"name": "Hide", "clip": "cards-hide"}, {"name": "Turn", "clip": "cards-memory-turn"}],
        [{"from": "any", "to": "Initialize", "trigger": "Initialize"},
         {"from": "any", "to": "Turn", "trigger": "Turn"},
         {"from": "Initialize", "to": "Back", "atEnd": True},
         {"from": "Back", "to": "Show", "trigger": "Show"},
         {"from": "Hide", "to": "Show", "trigger": "Show"},
         {"from": "Show", "to": "Hide", "trigger": "Hide"},
         {"from": "Hide", "to": "Back", "atEnd": True}])
    scenegen.write_json(cards.CLIPS / "cards-veil-on.json", {
        "comment": "The dark veil over the sea while the cards are shuffled: fades in.", "length": 0.6,
        "tracks": [{"property": "alpha", "keys": [{"time": 0, "value": 0}, {"time": 0.6, "value": 0.6}]}]})
    scenegen.write_json(cards.CLIPS / "cards-veil-off.json", {
        "comment": "The veil fades out.", "length": 0.6,
        "tracks": [{"property": "alpha", "keys": [{"time": 0, "value": 0.6}, {"time": 0.6, "value": 0}]}]})
    scenegen.write_json(cards.CLIPS / "cards-veil-clear.json", {
        "comment": "No veil.", "length": 0.1, "tracks": [{"property": "alpha", "keys": [{"time": 0, "value": 0}]}]})
    scenegen.write_json(scenegen.ANIMATIONS / "cards-veil.json", {
        "comment": "The veil of the follow-the-card game: clear until the shuffle, dark during it.",
        "parameters": [{"name": "Appear", "type": "trigger"}, {"name": "Disappear", "type": "trigger"}],
        "defaultState": "Clear",
        "states": [{"name": "Clear", "clip": "cards-veil-clear"}, {"name": "On", "clip": "cards-veil-on"},
                   {"name": "Off", "clip": "cards-veil-off"}],
        "transitions": [{"from": "any", "to": "On", "trigger": "Appear"},
                        {"from": "any", "to": "Off", "trigger": "Disappear"},
                        {"from": "Off", "to": "Clear", "atEnd": True}]})
    # The shells: come in, shake when wrong, jump into the basket (up and to the right, shrinking to 0.4).
    jump = [{"property": "position", "keys": [{"time": 0, "value": [0, 0], "ease": "easeOut"},
                                              {"time": 0.5, "value": [0, 1.6], "ease": "easeInOut"},
                                              {"time": 1.75, "value": [0, 0]}]},
            {"property": "scale", "keys": [{"time": 0, "value": 1}, {"time": 0.3, "value": 1.25},
                                           {"time": 1.75, "value": 0.4}]},
            {"property": "rotation", "keys": [{"time": 0, "value": 0}, {"time": 1.75, "value": 360}]}]
    scenegen.write_json(cards.CLIPS / "shell-jump.json", {
        "comment": "InBasket: the shell leaps up in 0.5 s and spins; the game then carries it to the basket.",
        "length": 1.75, "ease": "easeInOut", "tracks": jump})
    scenegen.write_json(cards.CLIPS / "shell-shake.json", {
        "comment": "WrongAnswer of a shell: it wobbles for 1.0 s.", "length": 1.0, "ease": "easeInOut",
        "tracks": [{"property": "rotation", "keys": [{"time": 0, "value": 0}, {"time": 0.2, "value": 14},
                                                     {"time": 0.4, "value": -14}, {"time": 0.6, "value": 9},
                                                     {"time": 0.8, "value": -5}, {"time": 1.0, "value": 0}]}]})
    scenegen.write_json(scenegen.ANIMATIONS / "shells.json", {
        "comment": "A sea shell on the sand: pops in, wobbles when it is not the one asked for, jumps.",
        "parameters": [{"name": "InBasket", "type": "trigger"}, {"name": "WrongAnswer", "type": "trigger"}],
        "defaultState": "Appear",
        "states": [{"name": "Appear", "clip": "pop-in"}, {"name": "Idle"},
                   {"name": "WrongAnswer", "clip": "shell-shake"}, {"name": "InBasket", "clip": "shell-jump"}],
        "transitions": [{"from": "Appear", "to": "Idle", "atEnd": True},
                        {"from": "any", "to": "InBasket", "trigger": "InBasket"},
                        {"from": "Idle", "to": "WrongAnswer", "trigger": "WrongAnswer"},
                        {"from": "WrongAnswer", "to": "Idle", "atEnd": True}]})


# --- scenes -----------------------------------------------------------------------------------------------

def header(game):
    return f"{game}: written by game/games/cards/tools/make_card_pairs.py; edit the script, not this file."


def animals():
    return [(n, f"cards/{n}", 0) for n in ANIMALS]


def couples_scene(game, variant, animator, positions, ratio):
    s = scenegen.game_scene(
        "FindCouplesController", player=None, introduction=f"voices/{game}Intro", hint_kind="StaticHelp",
        hint_position=(0, 0, -1), area=COUPLES_AREA,
        background_scale=[scenegen.backdrop_scale(*cards.BACKDROP, COUPLES_AREA)] * 2)
    s.add("cards-data", "CardsData", [cards.card_data(animals())])
    cards.card_template(s, "card", variant, animator)
    # Two cards turn at once here, often while the last pair still sparkles: half the sparkles each.
    s.find("card-sparkles")["components"][0]["fields"].update({"_burstCount": 20, "_rate": 30, "_maxParticles": 100})
    s.controller_fields.update({"CardsDataController": "cards-data", "CardsPositions": positions,
                                "CardTemplate": "card", "ScaleRatio": ratio, "StaticHelp": "hint"})
    s.write(scenegen.SCENES / f"{game}.json", header=header(game))


def follow_scene():
    game = "FollowTheCard"
    s = scenegen.game_scene(
        "FollowTheCardController", goal=5, score_sprite="cards/score", player=None,
        introduction=f"voices/{game}Intro", hint_kind="StaticHelp", hint_position=(0, FOLLOW_Y, -1),
        area=FOLLOW_AREA, background_scale=[scenegen.backdrop_scale(*cards.BACKDROP, FOLLOW_AREA)] * 2)
    s.add("cards-data", "CardsData", [cards.card_data(animals())])
    cards.mermaid_and_bubble(s, True)
    # Above the mermaid and her bubble, under the cards: the child follows the cards through it.
    s.add("veil", "BlackVeil", [{"type": "SpriteRenderer", "fields": {"_sprite": "cards/veil", "_sortingOrder": 4}},
                                {"type": "Animator", "fields": {"_controller": "cards-veil"}}],
          transform={"position": [0, 0, 0.1], "scale": [40, 20]})
    cards.card_template(s, "card", "MemoryRightCard", "cards-memorize")
    s.find("card")["components"].append({"type": "MoveToPointHandler", "fields": {"Speed": 7}})
    s.controller_fields.update({"CardsDataController": "cards-data", "CardsPositions": FOLLOW,
                                "CardTemplate": "card", "ScaleRatio": FOLLOW_RATIO, "StaticHelp": "hint",
                                "_bubble": "bubble", "_mermaidAnimator": "mermaid", "_blackVeilAnimator": "veil",
                                # The faces close 2.75 s after the cards come; the shuffle waits for that.
                                "InitializationDuration": 3.2, "_turnCardWaiting": 2.5})
    s.write(scenegen.SCENES / f"{game}.json", header=header(game))


def shells_scene():
    game = "PickUpTheSeaShells"
    s = scenegen.game_scene(
        "PickUpTheSeaShellsController", player=None, introduction=f"voices/{game}Intro", hint_kind="StaticHelp",
        hint_position=(0, -3, -1), area=SHELLS_AREA,
        background_scale=[scenegen.backdrop_scale(*cards.BACKDROP, SHELLS_AREA)] * 2)
    cards.mermaid_and_bubble(s, True)
    s.add("basket", "Basket", [{"type": "SpriteRenderer", "fields": {"_sprite": "cards/basket", "_sortingOrder": 8}}],
          transform={"position": [BASKET[0], BASKET[1], 0.2]})
    # Collected shells sit in the basket's mouth, in front of its back wall.
    s.add("in-basket", "InBasket", [], parent="basket", transform={"position": [0, 0.35, -0.1]})
    s.add("shell", "Shell", [
        {"type": "Shell"}, {"type": "SpriteChild", "fields": {"_spriteRenderer": "shell-sprite"}},
        {"type": "Animator", "fields": {"_controller": "shells"}},
        {"type": "CircleCollider2D", "fields": {"_radius": 0.95}}], template=True)
    s.add("shell-sprite", "Sprite", [{"type": "SpriteRenderer", "fields": {"_sprite": "cards/shell_scallop",
                                                                           "_sortingOrder": 9}}], parent="shell",
          transform={"scale": [1.25, 1.25]})
    s.add("picture", "Picture", [
        {"type": "SpriteChild", "fields": {"_spriteRenderer": "picture-sprite"}},
        {"type": "Animator", "fields": {"_controller": "cards-picture"}}, {"type": "DestroyAfterAnimation"}],
        template=True)
    s.add("picture-sprite", "Sprite", [{"type": "SpriteRenderer", "fields": {"_sprite": "cards/shell_scallop",
                                                                             "_sortingOrder": 6}}],
          parent="picture", transform={"scale": [1.2, 1.2]})
    s.controller_fields.update({"_sprites": [f"cards/shell_{n}" for n in SHELLS], "_shellTemplate": "shell",
                                "_pictureTemplate": "picture", "_inBasket": "in-basket", "_bubble": "bubble",
                                "_mermaidAnimator": "mermaid", "_help": "hint"})
    s.write(scenegen.SCENES / f"{game}.json", header=header(game))


def write_scenes():
    couples_scene("FindCouples6", "CoupleCard", "cards-couple", SIX, 1.0)
    couples_scene("FindCouples12", "CoupleCard", "cards-couple", TWELVE, 0.72)
    couples_scene("Memory6", "MemoryCard", "cards-memory", SIX, 1.0)
    couples_scene("Memory12", "MemoryCard", "cards-memory", TWELVE, 0.72)
    follow_scene()
    shells_scene()


# --- introductions ------------------------------------------------------------------------------------------

INTRODUCTIONS = {
    "FindCouples6Intro": {
        "en": "Every picture is here twice. Touch two cards that are the same!",
        "fr": "Chaque image est là deux fois. Touche deux cartes pareilles !",
        "es": "Cada dibujo está dos veces. ¡Toca dos cartas iguales!",
        "de": "Jedes Bild ist zweimal da. Tippe auf zwei gleiche Karten!"},
    "FindCouples12Intro": {
        "en": "Lots of cards! Find the pairs of cards that are the same!",
        "fr": "Plein de cartes ! Trouve les paires de cartes pareilles !",
        "es": "¡Cuántas cartas! ¡Busca las parejas de cartas iguales!",
        "de": "So viele Karten! Finde die Paare, die gleich sind!"},
    "Memory6Intro": {
        "en": "Look at the cards before they hide, then find the pairs!",
        "fr": "Regarde les cartes avant qu'elles se cachent, puis trouve les paires !",
        "es": "¡Mira las cartas antes de que se escondan y busca las parejas!",
        "de": "Schau dir die Karten an, bevor sie sich verstecken, und finde die Paare!"},
    "Memory12Intro": {
        "en": "Remember where each picture hides, and find all the pairs!",
        "fr": "Retiens où se cache chaque image, et trouve toutes les paires !",
        "es": "¡Recuerda dónde se esconde cada dibujo y busca todas las parejas!",
        "de": "Merk dir, wo sich jedes Bild versteckt, und finde alle Paare!"},
    "FollowTheCardIntro": {
        "en": "Look at the card in the bubble, and follow it with your eyes!",
        "fr": "Regarde la carte de la bulle, et suis-la des yeux !",
        "es": "¡Mira la carta de la burbuja y síguela con los ojos!",
        "de": "Schau dir die Karte aus der Blase an und folge ihr mit den Augen!"},
    "PickUpTheSeaShellsIntro": {
        "en": "Put the shell in the bubble into the basket!",
        "fr": "Mets le coquillage de la bulle dans le panier !",
        "es": "¡Pon la concha de la burbuja en la cesta!",
        "de": "Leg die Muschel aus der Blase in den Korb!"},
}


def write_strings():
    def change(code, tables):
        for entry, texts in INTRODUCTIONS.items():
            tables["Voices"][entry] = texts[code]
    scenegen.update_strings(change)


if __name__ == "__main__":
    write_art()
    write_animations()
    write_scenes()
    write_strings()
