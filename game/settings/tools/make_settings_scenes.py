#!/usr/bin/env python3
"""Writes the parental gate and the settings controls (template files of the long-lived interface), the
parents' area scene "Help" and the digit boxes' animator controller, in the shell's visual style:

    python3 game/settings/tools/make_settings_scenes.py

The menu tabs of the parents' area follow the main menu's order (game/shell/tools/make_scenes.py)."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[3] / "tools" / "scenegen"))
from scenegen import (ANIMATIONS, CORAL, INK, LANGUAGES, PILL, SCENES, TEMPLATES, TOP_MENUS, VEIL, Scene,  # noqa: E402
                      button, call, camera, image, rect, round_button, span, text, title, ui_handler, write_json)

CARD = "#ffffffee"
GREEN = "#5fcf80"


# ---------------------------------------------------------------------------------------------------
# The parental gate


def gate():
    f = Scene()
    f.add("gate", "ParentalGate", [{"type": "Canvas", "fields": {"_sortingOrder": 85}}, span(),
                                   {"type": "UISecurity", "fields": {"_answers": [f"box{i}" for i in range(4)]}}],
          active=False)
    # A dim sea over everything: a press outside the card goes nowhere.
    f.add("backdrop", "Backdrop", [span(), image(color=VEIL)], parent="gate")
    f.add("card", "Card", [rect(0, 0, 1520, 880, (0.5, 0.5)), image(color=CARD, radius=70)], parent="gate")
    f.add("close", "CloseButton", [rect(-14, 14, 130, 130, (1, 0), (0.5, 0.5)), image("settings/close"),
                                   button([call("gate", "UISecurity", "OnClose")])], parent="card")
    # Left: what to do. Right: the keypad.
    f.add("left", "Question", [span((0, 0), (0.5, 1))], parent="card")
    f.add("lock", "Lock", [rect(0, 50, 190, 190, (0.5, 0), (0.5, 0)), image("settings/lock", raycast=False)],
          parent="left")
    f.add("title", "Title", [rect(0, 265, 700, 100, (0.5, 0), (0.5, 0)),
                             text("", 72, INK, True, "UI", "gate-title")], parent="left")
    f.add("ask", "Instruction", [rect(0, 370, 680, 120, (0.5, 0), (0.5, 0)),
                                 text("", 44, INK, False, "UI", "gate-instruction", wrap=True)], parent="left")
    for i in range(4):
        bid = f"box{i}"
        x = (i - 1.5) * 165
        f.add(bid, f"Digit{i + 1}", [rect(x, 530, 140, 170, (0.5, 0), (0.5, 0)),
                                     image(color="#e9fbff", radius=34, raycast=False),
                                     {"type": "Animator", "fields": {"_controller": "security-answer"}},
                                     {"type": "SecurityAnswer", "fields": {"_text": f"{bid}-text",
                                                                           "_animator": bid}}], parent="left")
        f.add(f"{bid}-wrong", "Wrong", [span(), image(color=CORAL, radius=34, raycast=False)], parent=bid,
              active=False)
        f.add(f"{bid}-right", "Right", [span(), image(color=GREEN, radius=34, raycast=False)], parent=bid,
              active=False)
        f.add(f"{bid}-text", "Text", [span(), text("_", 110, INK, True)], parent=bid)
    f.add("hint", "Hint", [rect(0, -50, 680, 80, (0.5, 1), (0.5, 1)),
                           text("", 34, "#5a2340b0", False, "UI", "gate-hint", wrap=True)], parent="left")
    f.add("keypad", "Keypad", [span((0.5, 0), (1, 1))], parent="card")
    keys = [str(n) for n in range(1, 10)] + ["clear", "0", "delete"]
    for i, key in enumerate(keys):
        col, row = i % 3, i // 3
        x, y = (col - 1) * 196, 62 + row * 192
        kid = f"key-{key}"
        if key == "clear":
            comps = [image("settings/key_clear"), button([call("gate", "UISecurity", "OnCancel")])]
        elif key == "delete":
            comps = [image("settings/key_delete"), button([call("gate", "UISecurity", "OnRemove")])]
        else:
            comps = [image("settings/key"), button([call("gate", "UISecurity", "OnClickOnNumber", int(key))])]
        name = {"clear": "ClearKey", "delete": "DeleteKey"}.get(key, f"Key{key}")
        f.add(kid, name, [rect(x, y, 176, 176, (0.5, 0), (0.5, 0))] + comps, parent="keypad")
        if key.isdigit():
            f.add(f"{kid}-text", "Text", [span(), text(key, 88, INK, True)], parent=kid)
    f.write(TEMPLATES / "ParentalGate.json")


def gate_animations():
    wobble = [{"time": 0, "value": [1, 1]}, {"time": 0.1, "value": [1.14, 0.88]},
              {"time": 0.2, "value": [0.9, 1.1]}, {"time": 0.3, "value": [1.08, 0.94]},
              {"time": 0.42, "value": [0.96, 1.04]}, {"time": 0.55, "value": [1, 1]}, {"time": 1.0, "value": [1, 1]}]
    pop = [{"time": 0, "value": 1, "ease": "easeOut"}, {"time": 0.18, "value": 1.22},
           {"time": 0.36, "value": 0.95}, {"time": 0.5, "value": 1.05}, {"time": 0.65, "value": 1},
           {"time": 1.0, "value": 1}]
    doc = {
        "comment": "A digit box of the parental gate: shakes red on a wrong year, pops green on a right one (1 s).",
        "parameters": [{"name": "WrongAnswer", "type": "trigger"}, {"name": "RightAnswer", "type": "trigger"}],
        "defaultState": "Idle",
        "states": [
            {"name": "Idle"},
            {"name": "Wrong", "clip": {"length": 1.0, "tracks": [
                {"property": "scale", "keys": wobble},
                {"target": "Wrong", "property": "active", "keys": [{"time": 0, "value": True}, {"time": 0.95, "value": False}]}]}},
            {"name": "Right", "clip": {"length": 1.0, "tracks": [
                {"property": "scale", "keys": pop},
                {"target": "Right", "property": "active", "keys": [{"time": 0, "value": True}, {"time": 0.95, "value": False}]}]}}],
        "transitions": [{"from": "any", "to": "Wrong", "trigger": "WrongAnswer"},
                        {"from": "any", "to": "Right", "trigger": "RightAnswer"},
                        {"from": "Wrong", "to": "Idle", "atEnd": True},
                        {"from": "Right", "to": "Idle", "atEnd": True}]}
    write_json(ANIMATIONS / "security-answer.json", doc)


# ---------------------------------------------------------------------------------------------------
# The settings controls: three volumes, the languages, the name


def slider_row(f, oid, name, y, sprite, method):
    row = f.add(oid, name, [span((0, 0), (1, 0), (-40, 100), (0, y), (0.5, 0))], parent="controls")
    f.add(f"{oid}-icon", "Icon", [rect(0, 0, 100, 100, (0, 0.5), (0, 0.5)), image(sprite, raycast=False)],
          parent=row)
    f.add(f"{oid}-slider", "Slider", [span((0, 0.5), (1, 0.5), (-180, 40), (70, 0)),
                                      image(color="#ffffff", radius=20),
                                      {"type": "Slider", "fields": {
                                          "_minValue": 0, "_maxValue": 1, "_value": 1, "_pressedColor": "#e8e0f0",
                                          "_fillRect": f"{oid}-fill", "_handleRect": f"{oid}-handle",
                                          "_onValueChanged": [call("controls", "VolumeController", method)]}}],
          parent=row)
    f.add(f"{oid}-fill", "Fill", [span((0, 0), (1, 1)), image(color=CORAL, radius=20, raycast=False)],
          parent=f"{oid}-slider")
    f.add(f"{oid}-handle", "Handle", [span((1, 0.5), (1, 0.5), (88, 88)), image("settings/key", raycast=False)],
          parent=f"{oid}-slider")
    return row


def controls():
    f = Scene()
    f.add("controls", "SettingsControls", [
        span(),
        {"type": "VolumeController", "fields": {"_musicSlider": "music-slider", "_soundEffectsSlider": "effects-slider",
                                                "_voicesSlider": "voices-slider"}},
        {"type": "LanguageController", "fields": {"_radioButtons": [f"lang-{code}" for code, _ in LANGUAGES]}},
        {"type": "YourNameController", "fields": {"_inputField": "name-field"}},
        {"type": "SettingsMenuController"}])
    f.add("greeting", "Greeting", [span((0, 0), (1, 0), (0, 70), (0, 0), (0.5, 0)),
                                   text("", 52, INK, True, "UI", "hello-name", variables={"name": ""}),
                                   {"type": "YourNameInText", "fields": {"_preString": ", "}}], parent="controls")
    slider_row(f, "music", "MusicVolume", 80, "settings/music", "UpdateMusicVolume")
    slider_row(f, "effects", "SoundEffectsVolume", 185, "settings/sound", "UpdateSoundEffectsVolume")
    slider_row(f, "voices", "VoicesVolume", 290, "settings/voice", "UpdateVoicesVolume")
    f.add("languages", "Languages", [span((0, 0), (1, 0), (0, 160), (0, 400), (0.5, 0)),
                                     {"type": "ToggleGroup", "fields": {"_allowSwitchOff": False}}], parent="controls")
    for i, (code, own) in enumerate(LANGUAGES):
        lid = f"lang-{code}"
        x = (i - (len(LANGUAGES) - 1) / 2) * 240
        f.add(lid, f"Language-{code}", [rect(x, 0, 210, 160, (0.5, 0), (0.5, 0)),
                                        image(color="#ffffff00", radius=30),
                                        {"type": "Toggle", "fields": {
                                            "_group": "languages", "_graphic": f"{lid}-on"}},
                                        {"type": "LanguageRadioButton", "fields": {"_localeCode": code}}],
              parent="languages")
        f.add(f"{lid}-on", "Selected", [span(), image(color=CORAL, radius=30, raycast=False)], parent=lid,
              active=False)
        f.add(f"{lid}-flag", "Flag", [rect(0, 8, 170, 110, (0.5, 0), (0.5, 0)),
                                      image(f"settings/flag_{code}", raycast=False)], parent=lid)
        f.add(f"{lid}-name", "Name", [rect(0, -4, 200, 40, (0.5, 1), (0.5, 1)), text(own, 30, INK, True)],
              parent=lid)
    row = f.add("name", "Name", [span((0, 0), (1, 0), (-40, 100), (0, 578), (0.5, 0))], parent="controls")
    f.add("name-icon", "Icon", [rect(0, 0, 100, 100, (0, 0.5), (0, 0.5)), image("settings/name", raycast=False)],
          parent=row)
    f.add("name-field", "NameField", [span((0, 0.5), (1, 0.5), (-160, 90), (70, 0)),
                                      image(color="#ffffff", radius=45),
                                      {"type": "InputField", "fields": {
                                          "_characterLimit": 20, "_textComponent": "name-text",
                                          "_placeholder": "name-placeholder"}}],
          parent=row)
    f.add("name-text", "Text", [span((0, 0), (1, 1), (-60, 0)), text("", 50, INK, True, halign=0)],
          parent="name-field")
    f.add("name-placeholder", "Placeholder", [span((0, 0), (1, 1), (-60, 0)),
                                              text("", 44, "#5a234080", False, "UI", "settings-name-placeholder",
                                                   halign=0)], parent="name-field")
    f.write(TEMPLATES / "SettingsControls.json")


# ---------------------------------------------------------------------------------------------------
# The parents' area

SECTIONS = ["help-progress", "help-settings", "help-privacy", "help-credits"]


def introduction_panel(s, area):
    """A game's picture, name and introduction, over the progress board; a touch anywhere closes it."""
    hide = [call("board", "ProgressBoard", "HideIntroduction")]
    s.add("intro", "Introduction", [span(*area), image(color="#fffdf8", radius=44), button(hide, None)],
          parent="page-0", active=False)
    s.add("intro-picture", "IntroductionPicture", [rect(40, 0, 280, 280, (0, 0.5), (0, 0.5)), image("tiles/families/shapes",
                                                                                         raycast=False)],
          parent="intro")
    s.add("intro-name", "IntroductionName", [span((0, 0), (1, 0), (-520, 84), (360, 36), (0, 0)),
                                 text("", 60, INK, True, halign=0, shrink=True)],
          parent="intro")
    s.add("intro-says", "IntroductionSays", [span((0, 0), (1, 0), (-520, 50), (360, 130), (0, 0)),
                                 text("", 34, "#5a2340b0", False, "UI", "help-intro-says", halign=0)],
          parent="intro")
    s.add("intro-text", "IntroductionWords", [span((0, 0), (1, 1), (-440, -236), (360, 196), (0, 0)),
                                  text("", 46, INK, False, wrap=True, halign=0, valign=0, shrink=True)],
          parent="intro")
    s.add("intro-close", "CloseButton", [rect(-16, 16, 110, 110, (1, 0), (1, 0)), image("settings/close"),
                                         button(hide)], parent="intro")


def help_scene():
    s = Scene()
    camera(s)
    ui_handler(s)
    # The scene's audio: none of its own, so the long-lived voices answer (the language voice).
    s.add("audios", "AudiosController", [{"type": "AudiosController"}])
    s.add("canvas", "HelpCanvas", [{"type": "Canvas", "fields": {"_sortingOrder": 1}}, span(),
                                   {"type": "HelpPages", "fields": {
                                       "_pages": [f"page-{i}" for i in range(len(SECTIONS))],
                                       "_tabs": [f"tab-{i}" for i in range(len(SECTIONS))]}}])
    round_button(s, "back", "BackButton", "canvas", "buttons/back", 40, 30, [call("handler", "UIHandler", "LoadMenu")],
                 (0, 0))
    title(s, "canvas", table="UI", entry="help-title", y=30, size=84, height=110)
    # The tabs sit below the back button's corner (40 to 190 from the top): at 4:3 the first reaches under it.
    for i, entry in enumerate(SECTIONS):
        x = (i - 1.5) * 330
        s.add(f"tab-{i}", f"Tab-{entry}", [rect(x, 190, 310, 80, (0.5, 0)), image(color=PILL, radius=40),
                                           button([call("canvas", "HelpPages", "ShowPage", i)])], parent="canvas")
        s.add(f"tab-{i}-text", "Text", [span(), text("", 38, INK, True, "UI", entry)], parent=f"tab-{i}")
    s.add("card", "Card", [span((0, 0), (1, 1), (-120, -300), (0, 125)), image(color=CARD, radius=60)],
          parent="canvas")

    # Progress: one tab per menu of the main menu, then the board of that menu's games.
    s.add("page-0", "Progress", [span()], parent="card")
    s.add("menus", "MenuTabs", [span((0, 0), (1, 0), (0, 120), (0, 20), (0.5, 0))], parent="page-0")
    for i, menu in enumerate(TOP_MENUS):
        x = (i - (len(TOP_MENUS) - 1) / 2) * 136
        s.add(menu, menu, [rect(x, 0, 124, 120, (0.5, 0)), image(color="#ffffff99", radius=30),
                           button([call("board", "ProgressBoard", "ShowMenu", menu)])], parent="menus")
        s.add(f"{menu}-icon", "Icon", [rect(0, 0, 104, 104, (0.5, 0.5)),
                                       image(f"tiles/menus/{menu}", raycast=False)], parent=menu)
    # Below the tabs the board, a line on how to read what a game says, and (over the board when a game is
    # touched) that game's picture, name and introduction.
    board_area = ((0, 0), (1, 1), (-60, -250), (0, 60))
    s.add("board", "ProgressBoard", [span(*board_area),
                                     {"type": "ProgressBoard", "fields": {
                                         "_menuName": TOP_MENUS[0], "_content": "board", "_tabs": TOP_MENUS,
                                         "_introduction": "intro", "_introductionPicture": "intro-picture",
                                         "_introductionName": "intro-name", "_introductionText": "intro-text"}}],
          parent="page-0")
    s.add("board-hint", "Hint", [rect(0, -14, 1500, 46, (0.5, 1), (0.5, 1)),
                                 text("", 32, "#5a2340b0", False, "UI", "help-progress-hint")], parent="page-0")
    introduction_panel(s, board_area)

    # Settings: the same controls as the settings panel.
    s.add("page-1", "Settings", [span()], parent="card", active=False)
    s.add("settings-area", "SettingsArea", [rect(0, 0, 1100, 680, (0.5, 0.5))], parent="page-1")
    s.add("settings", "SettingsControls", None, parent="settings-area", use="SettingsControls")

    # What the game keeps and where; the credits and licences.
    s.add("page-2", "Privacy", [span()], parent="card", active=False)
    s.add("privacy", "PrivacyText", [span((0, 0), (1, 1), (-120, -80)),
                                     text("", 36, INK, False, "UI", "help-privacy-text", wrap=True, halign=0,
                                          valign=0, variables={"profile": "", "cloud": "", "gallery": ""}),
                                     {"type": "StorageInfo"}], parent="page-2")
    s.add("page-3", "Credits", [span()], parent="card", active=False)
    s.add("credits", "CreditsText", [span((0, 0), (1, 1), (-120, -80)),
                                     text("", 34, INK, False, "UI", "help-credits-text", wrap=True, halign=0,
                                          valign=0)], parent="page-3")
    s.write(SCENES / "Help.json")


def main():
    gate()
    gate_animations()
    controls()
    help_scene()
    print("wrote the gate, the settings controls, the Help scene and one controller")


if __name__ == "__main__":
    main()
