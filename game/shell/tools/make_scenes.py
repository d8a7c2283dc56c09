#!/usr/bin/env python3
"""Writes the shell's scene files (loading, main menu, every menu of the tree, the game placeholder) and
the animator controllers they use, in one visual style. Run from anywhere; rewrites the files in place:

    python3 game/shell/tools/make_scenes.py

Family pictures come from game/shell/GameNames.cpp, the menu tree from game/data/MenuHelper.cpp, so the
scenes follow the code's tables; a game's tile shows its entry of the "Games" string table."""
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[3] / "tools" / "scenegen"))
from scenegen import (ANIMATIONS, CORAL, DEEP, INK, PILL, ROOT, SCENES, TOP_MENUS, Scene, button, call,  # noqa: E402
                      camera, canvas, image, read_translations, rect, round_button, stretch, text, title,
                      ui_handler, write_json)

# ---------------------------------------------------------------------------------------------------
# Tables read from the code


def read_games():
    """Game id -> its family's tile."""
    text = (ROOT / "game/shell/GameNames.cpp").read_text()
    return dict(re.findall(r'\{"([^"]+)", "([^"]+)"\}', text))


def read_menus():
    text = (ROOT / "game/data/MenuHelper.cpp").read_text()
    menus = {}
    for kind, name, body in re.findall(r'(SubMenus|Games)\("(\w+Menu)",\s*\{([^}]*)\}', text):
        menus[name] = ("Menu" if kind == "SubMenus" else "Game", re.findall(r'"([^"]+)"', body))
    return menus


# ---------------------------------------------------------------------------------------------------
# Building blocks


def label(scene, oid, parent, value, y, width=300, size=42, table=None, entry=None, name="Label"):
    """A white rounded pill with a dark caption, centred under a tile."""
    pill = scene.add(oid, name, [rect(0, y, width, size + 34, (0.5, 0), (0.5, 0)),
                                 image(color=PILL, radius=(size + 34) / 2, raycast=False)], parent=parent)
    scene.add(f"{oid}-text", "Text", [stretch(), text(value, size, table=table, entry=entry, bold=True)],
              parent=pill)
    return pill


def badge(scene, oid, parent, tile):
    """The "new" badge: a coral pearl with a star-like spark at the tile's top right."""
    b = scene.add(oid, oid, [rect(-6, 6, 84, 84, (1, 0), (0.5, 0.5)),
                               image(color=CORAL, radius=42, raycast=False)], parent=parent)
    scene.add(f"{oid}-text", "Text", [stretch(), text("!", 56, "#ffffff", True)], parent=b)
    return b


def grid(count, tile, gap_x, gap_y, top):
    """Centres of `count` tiles in at most two rows (the first row the longer), in canvas pixels from the
    top centre."""
    if count <= 5:
        rows = [count]
    else:
        rows = [(count + 1) // 2, count // 2]
    total_h = len(rows) * tile + (len(rows) - 1) * gap_y
    places = []
    for r, n in enumerate(rows):
        y = top + r * (tile + gap_y)
        for i in range(n):
            x = (i - (n - 1) / 2) * gap_x
            places.append((x, y))
    return places, total_h


# ---------------------------------------------------------------------------------------------------
# Scenes

TRANSLATIONS = read_translations()

# Start-up features whose controllers are not built yet (the review prompt).
MISSING_CONTROLLERS = ["IARController"]

GAME_NAMES = "Games"  # the string table of the games' names, by game id


def menu_entry(name):
    return "menu-" + name


def loading_scene():
    s = Scene()
    camera(s)
    s.add("background", "Background", [{"type": "SpriteRenderer", "fields": {
        "_sprite": "backgrounds/undersea", "_sortingOrder": -1000}}, {"type": "Background"}],
        transform={"position": [0, 0, 50], "scale": [1.02, 1.1]})
    s.add("data", "DataController", [{"type": "DataController"}])
    # The long-lived sounds: one Audio child per identifier, generated from the audio catalogue.
    s.use("sound", "SoundController")
    # Levels and challenges, and the wardrobe: their configured data is in their templates.
    s.use("achievements", "AchievementsController")
    s.use("wardrobe", "WardrobeDataController")
    s.add("loading", "LoadingScreenController", [
        {"type": "LoadingScreenController", "fields": {"_loadingText": "message", "_loadingScreenAnimator": "panel"}},
        {"type": "FPSController"}], tag="GameController")

    # Stand-ins report for the long-lived controllers this build does not have yet; each goes when its
    # controller joins the scene.
    for feature in MISSING_CONTROLLERS:
        s.add(f"standin-{feature}", f"{feature}StandIn", [{"type": "FeatureStandIn", "fields": {"_feature": feature}}])
    # The long-lived user interface lives under the UI controller's object, so it persists with it.
    s.add("ui", "UIController", [{"type": "UIController", "fields": {
        "_loadingScreen": "curtain", "_mainMenuLoadingScreen": "transition", "_returnButton": "return",
        "_nextButton": "random-buttons", "_gameBar": "game-bar"}}])
    canvas(s, "ui-canvas", "LongLivedCanvas", 50, parent="ui")
    s.add("game-bar", "GameBar", [stretch()], parent="ui-canvas", active=False)
    round_button(s, "return", "ReturnButton", "game-bar", "buttons/back", 40, 40,
                 [call("ui", "UIController", "LoadPreviousScene")], (0, 0))
    s.add("random-buttons", "RandomModeButtons", [stretch()], parent="game-bar", active=False)
    round_button(s, "home", "HomeButton", "random-buttons", "buttons/simple_mode", 40, 40,
                 [call("ui", "UIController", "LoadMenu")], (0, 0))
    round_button(s, "next", "NextButton", "random-buttons", "buttons/next", -40, 40,
                 [call("ui", "UIController", "LoadRandomGame")], (1, 0))
    # The congratulations, the end-of-game settings panel and the pop-up (the framework's template), above
    # the bar.
    s.use("panels", "LongLivedPanels", parent="ui-canvas")
    # The parents' gate (the settings' template): UIController finds it among its children.
    s.use("gate", "ParentalGate", parent="ui")
    # The curtain: a deep-sea sheet with the axolotl, closing and opening like an iris.
    canvas(s, "curtain-canvas", "CurtainCanvas", 90, parent="ui")
    s.add("curtain", "Curtain", [stretch(), image(color=DEEP), {"type": "Animator", "fields": {"_controller": "curtain"}},
                                 {"type": "LoadingScreen"}], parent="curtain-canvas", active=False)
    s.add("curtain-axolotl", "Axolotl", [rect(0, 0, 420, 420, (0.5, 0.5), (0.5, 0.5)),
                                         image("axolotl/axolotl", raycast=False)], parent="curtain")
    s.add("curtain-title", "Title", [rect(0, 250, 1000, 130, (0.5, 0.5), (0.5, 0.5)),
                                     text("Mossaria", 96, "#ffffff", True, "General", "full-game-name")],
          parent="curtain")
    s.add("transition", "MainMenuTransition", [stretch(), image(color=DEEP, radius=400, raycast=False),
                                               {"type": "Animator", "fields": {"_controller": "main-menu-transition"}}],
          parent="curtain-canvas")

    # The loading screen itself, gone with the loading scene.
    canvas(s, "canvas", "LoadingCanvas", 10)
    s.add("panel", "LoadingPanel", [stretch(), {"type": "Animator", "fields": {"_controller": "loading-screen"}}],
          parent="canvas")
    s.add("logo", "Title", [rect(0, 70, 1200, 170, (0.5, 0), (0.5, 0)),
                            text("Mossaria", 150, INK, True, "General", "full-game-name")], parent="panel")
    s.add("axolotl", "Axolotl", [rect(0, -20, 500, 500, (0.5, 0.5), (0.5, 0.5)),
                                 image("axolotl/axolotl", raycast=False)], parent="panel")
    s.add("message-pill", "MessagePill", [rect(0, -230, 1000, 100, (0.5, 1), (0.5, 0.5)),
                                          image(color=PILL, radius=50, raycast=False)], parent="panel")
    s.add("message", "Message", [stretch(), text("", 50, INK, True)], parent="message-pill")
    s.add("pearls", "Progress", [rect(0, -110, 7 * 80, 60, (0.5, 1), (0.5, 0.5)),
                                 {"type": "LoadingProgressBar", "fields": {
                                     "_controller": "loading", "_segments": [f"pearl{i}" for i in range(7)]}}],
          parent="panel")
    for i in range(7):
        s.add(f"pearl{i}", f"Pearl{i + 1}", [rect(i * 80 + 10, 0, 56, 56, (0, 0.5), (0, 0.5)),
                                             image(color="#ffffff59", radius=28, raycast=False)], parent="pearls")
    s.write(SCENES / "Loading.json")


def fitted(caption, width, largest=38):
    """A font size at which `caption` fits in `width` reference pixels (Comfortaa is about 0.56 em wide)."""
    if not caption:
        return largest
    return max(26, min(largest, int((width - 36) / (0.56 * len(caption)))))


def tile(s, oid, parent, x, y, size, sprite, calls, caption, table=None, entry=None, component=None, new=True,
         width=None):
    comps = [rect(x, y, size, size, (0.5, 0), (0.5, 0)), image(sprite), button(calls)]
    if component:
        comps.append(component)
    s.add(oid, oid, comps, parent=parent)
    width = width or size + 56
    # A bound caption is sized for its longest translation.
    longest = max(TRANSLATIONS.get((table, entry), [caption]), key=len)
    label(s, f"{oid}-label", oid, caption, size + 6, width=width, size=fitted(longest, width), table=table,
          entry=entry)
    if new:
        badge(s, f"{oid}-new", oid, oid)


def main_menu():
    s = Scene()
    camera(s)
    ui_handler(s)
    canvas(s, "canvas", "MainMenuCanvas", 1)
    title(s, "canvas", "Mossaria", "General", "full-game-name", y=30, size=120)
    places, _ = grid(len(TOP_MENUS), 230, 320, 110, 190)
    for menu, (x, y) in zip(TOP_MENUS, places):
        tile(s, menu, "canvas", x, y, 230, f"tiles/menus/{menu}", [call(menu, "ToMenuButton", "Onclick")],
             "", "UI", menu_entry(menu),
             {"type": "ToMenuButton", "fields": {"_menuName": menu, "_new": f"{menu}-new"}})
    # Play modes at the bottom: the child picks (simple) or lets the sea pick (random).
    round_button(s, "simple", "SimpleModeButton", "canvas", "buttons/simple_mode", -190, -40,
                 [call("handler", "UIHandler", "SimpleMode")], (0.5, 1), size=170)
    round_button(s, "random", "RandomModeButton", "canvas", "buttons/random_mode", 190, -40,
                 [call("handler", "UIHandler", "RandomMode")], (0.5, 1), size=170)
    # Leaving asks first; the parents' area is behind the gate of the long-lived user interface.
    round_button(s, "quit", "QuitButton", "canvas", "buttons/quit", 40, 40,
                 [call("quit-panel", "QuitPanel", "OnQuitButton")], (0, 0), extra=[{"type": "HiddenInKiosk"}])
    round_button(s, "parents", "ParentsButton", "canvas", "buttons/parents", -40, 40,
                 [call("handler", "UIHandler", "OpenHelp")], (1, 0))
    # The wardrobe, with a badge while an outfit is new (the badge component shows or hides itself).
    round_button(s, "wardrobe", "WardrobeButton", "canvas", "buttons/wardrobe", -40, -40,
                 [call("handler", "UIHandler", "LoadScene", "Wardrobe")], (1, 1), size=170)
    badge(s, "wardrobe-new", "wardrobe", "wardrobe")
    s.find("wardrobe-new")["components"].append({"type": "NewOutfits"})
    s.use("quit-panel", "QuitPanel", parent="canvas")
    s.write(SCENES / "MainMenu.json")


def parent_of(menu, menus):
    for name, (kind, items) in menus.items():
        if kind == "Menu" and menu in items:
            return name
    return None


def menu_scene(menu, menus, games):
    kind, items = menus[menu]
    s = Scene()
    camera(s)
    ui_handler(s)
    canvas(s, "canvas", menu + "Canvas", 1)
    title(s, "canvas", "", "UI", menu_entry(menu))
    parent = parent_of(menu, menus)
    back = [call("handler", "UIHandler", "LoadScene", parent)] if parent else [call("handler", "UIHandler", "LoadMenu")]
    round_button(s, "back", "BackButton", "canvas", "buttons/back", 40, 40, back, (0, 0))
    size = 270 if len(items) <= 5 else 230 if len(items) <= 8 else 210
    gap = 370 if len(items) <= 5 else 320 if len(items) <= 8 else 300
    rows = 1 if len(items) <= 5 else 2
    # Centred in the water between the title and the sand.
    block = rows * (size + 70) + (rows - 1) * 40
    places, _ = grid(len(items), size, gap, 110, 200 + (760 - block) // 2)
    for i, ((x, y), item) in enumerate(zip(places, items)):
        oid = f"{item}" if kind == "Menu" else f"game-{item}"
        if kind == "Menu":
            tile(s, oid, "canvas", x, y, size, f"tiles/menus/{item}", [call(oid, "ToMenuButton", "Onclick")],
                 "", "UI", menu_entry(item),
                 {"type": "ToMenuButton", "fields": {"_menuName": item, "_new": f"{oid}-new"}}, width=gap - 16)
        else:
            # A game with a tile picture of its own shows it; the others their family's.
            own = ROOT / "assets" / "sprites" / "tiles" / "games" / f"{item}.svg"
            picture = f"tiles/games/{item}" if own.exists() else f"tiles/families/{games[item]}"
            tile(s, oid, "canvas", x, y, size, picture,
                 [call(oid, "GameInMenuButton", "OnClick")], "", GAME_NAMES, item, width=gap - 16,
                 component={"type": "GameInMenuButton", "fields": {
                     "_gameName": item, "_new": f"{oid}-new", "_achievementSprite": f"{oid}-shell"}})
            # The level reached in the game, at the tile's bottom left (the button sets its picture).
            s.add(f"{oid}-shell", "Shell", [rect(14, -44, 88, 88, (0, 1), (0.5, 0.5)),
                                             image("progress/shell_none", raycast=False)], parent=oid)
    s.write(SCENES / f"{menu}.json")


AXOLOTL_PARTS = [("tail", 0.62, -1.00), ("body", 0.0, -0.92), ("arm_left", -0.58, -0.70),
                 ("arm_right", 0.58, -0.70), ("gills", 0.0, 0.50), ("head", 0.0, -0.36), ("eyes", 0.0, 0.58)]


def placeholder_scene():
    s = Scene()
    camera(s)
    ui_handler(s)
    s.add("game", "GamePlaceholder", [{"type": "GamePlaceholder", "fields": {
        "_title": "title", "_picture": "picture", "_successes": "count", "_axolotl": "axolotl"}}],
        tag="GameController")
    # The mascot in its parts, so that it can cheer.
    s.add("axolotl", "Axolotl", [{"type": "Animator", "fields": {"_controller": "object"}}],
          transform={"position": [3.4, -0.9, 0], "scale": [1.35, 1.35]})
    for order, (part, x, y) in enumerate(AXOLOTL_PARTS):
        s.add(f"axolotl-{part}", part, [{"type": "SpriteRenderer", "fields": {
            "_sprite": f"axolotl/{part}", "_sortingOrder": 10 + order}}], parent="axolotl",
            transform={"position": [x, y, 0]})
    canvas(s, "canvas", "PlaceholderCanvas", 1)
    title(s, "canvas", "", y=60, size=100)
    s.add("card", "Card", [rect(-380, 40, 760, 660, (0.5, 0.5), (0.5, 0.5)),
                           image(color="#ffffffcc", radius=60, raycast=False)], parent="canvas")
    s.add("picture", "Picture", [rect(0, -150, 280, 280, (0.5, 0.5), (0.5, 0.5)),
                                 image("tiles/families/shapes", raycast=False)], parent="card")
    s.add("soon", "Soon", [rect(0, 75, 680, 140, (0.5, 0.5), (0.5, 0.5)),
                           text("", 46, INK, True, "UI", "placeholder-soon", wrap=True)], parent="card")
    s.add("count-pill", "Successes", [rect(0, 220, 220, 90, (0.5, 0.5), (0.5, 0.5)),
                                       image(color=CORAL, radius=45, raycast=False)], parent="card")
    s.add("count", "Count", [stretch(), text("0", 56, "#ffffff", True)], parent="count-pill")
    # A see-through button over the mascot: a tap makes it cheer (and counts nothing: only a game's end does).
    s.add("cheer", "CheerButton", [rect(370, 60, 560, 620, (0.5, 0.5), (0.5, 0.5)), image(color="#ffffff00"),
                                   button([call("game", "GamePlaceholder", "Celebrate")])], parent="canvas")
    # The settings button every game scene has: the long-lived panels find it by its tag.
    s.use("settings-button", "SettingsButton", parent="canvas")
    s.write(SCENES / "GamePlaceholder.json")


# ---------------------------------------------------------------------------------------------------
# Animator controllers


def write_controller(name, doc):
    write_json(ANIMATIONS / f"{name}.json", doc)


def controllers():
    write_controller("curtain", {
        "comment": "The scene-change curtain: closes over the screen when shown (0.5 s), opens on EndLoadingScene.",
        "parameters": [{"name": "EndLoadingScene", "type": "trigger"}],
        "defaultState": "Close",
        "states": [
            {"name": "Close", "clip": {"length": 0.5, "tracks": [{"property": "scale", "keys": [
                {"time": 0, "value": 0, "ease": "easeOut"}, {"time": 0.4, "value": 1.05}, {"time": 0.5, "value": 1}]}]}},
            {"name": "Open", "clip": {"length": 0.5, "tracks": [{"property": "scale", "keys": [
                {"time": 0, "value": 1, "ease": "easeIn"}, {"time": 0.45, "value": 0}, {"time": 0.5, "value": 0}]}]}}],
        "transitions": [{"from": "any", "to": "Open", "trigger": "EndLoadingScene"}]})
    write_controller("loading-screen", {
        "comment": "The loading screen: pops in on Appear and stays at least 1.5 s, then reports its feature.",
        "parameters": [{"name": "Appear", "type": "trigger"}],
        "defaultState": "Waiting",
        "states": [
            {"name": "Waiting", "clip": "hidden"},
            {"name": "Appear", "clip": {"length": 1.5, "tracks": [{"property": "scale", "keys": [
                {"time": 0, "value": 0, "ease": "easeOut"}, {"time": 0.3, "value": 1.08},
                {"time": 0.45, "value": 0.97}, {"time": 0.55, "value": 1}, {"time": 1.5, "value": 1}]}]},
             "hooks": ["NotifyAfterAnimation"]},
            {"name": "Shown"}],
        "transitions": [{"from": "any", "to": "Appear", "trigger": "Appear"},
                        {"from": "Appear", "to": "Shown", "atEnd": True}]})
    write_controller("main-menu-transition", {
        "comment": "Over the first main menu: the sea sheet shrinks away to uncover it (0.6 s).",
        "parameters": [{"name": "LoadMainMenu", "type": "trigger"}],
        "defaultState": "Hidden",
        "states": [
            {"name": "Hidden", "clip": {"length": 0, "tracks": [{"property": "scale", "keys": [{"time": 0, "value": 0}]}]}},
            {"name": "Reveal", "clip": {"length": 0.6, "tracks": [{"property": "scale", "keys": [
                {"time": 0, "value": 1.2, "ease": "easeIn"}, {"time": 0.6, "value": 0}]}]}}],
        "transitions": [{"from": "any", "to": "Reveal", "trigger": "LoadMainMenu"},
                        {"from": "Reveal", "to": "Hidden", "atEnd": True}]})


def main():
    SCENES.mkdir(parents=True, exist_ok=True)
    games = read_games()
    menus = read_menus()
    assert len(games) == 90, len(games)
    assert len(menus) == 15, sorted(menus)
    controllers()
    loading_scene()
    main_menu()
    for menu in menus:
        menu_scene(menu, menus, games)
    placeholder_scene()
    print(f"wrote {len(menus) + 3} scenes and 3 controllers")


if __name__ == "__main__":
    main()
