#!/usr/bin/env python3
"""Writes the parental gate and the settings controls (template files of the long-lived interface), the
parents' area scene "Help" and the digit boxes' animator controller, in the shell's visual style:

    python3 game/settings/tools/make_settings_scenes.py

The menu tabs of the parents' area follow the main menu's order (game/shell/tools/make_scenes.py)."""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[3]
ASSETS = ROOT / "assets"

INK = "#5a2340"
PILL = "#ffffffdd"
CARD = "#ffffffee"
CORAL = "#ff7f6e"
DEEP = "#1a7fc2"
SEA = "#8fd8f0"
GREEN = "#5fcf80"

TOP_MENUS = ["ShapesMenu", "TheRightPictureMenu", "NumbersMenu", "LettersMenu", "PuzzlesMenu",
             "ColoringMenu", "PlayPianoMenu", "PlayWithOurFriendsMenu", "EventsMenu"]
# The languages offered, with their names in themselves (the same in every language).
LANGUAGES = [("en", "English"), ("fr", "Français"), ("es", "Español"), ("de", "Deutsch")]

# ---------------------------------------------------------------------------------------------------
# Building blocks (the shell's, kept in the same shape)


class File:
    def __init__(self):
        self.objects = []

    def add(self, oid, name, components, parent=None, tag=None, active=True, use=None, transform=None):
        o = {"id": oid, "name": name}
        if use:
            o["use"] = use
        if tag:
            o["tag"] = tag
        if not active:
            o["active"] = False
        if transform:
            o["transform"] = transform
        if parent is not None:
            o["parent"] = parent
        if components is not None:
            o["components"] = components
        self.objects.append(o)
        return oid

    def write(self, path):
        path.write_text(json.dumps({"objects": self.objects}, indent=1, ensure_ascii=False) + "\n")


def rect(x, y, w, h, anchor=(0.5, 0), pivot=None):
    pivot = pivot or anchor
    return {"type": "RectTransform", "fields": {"_anchorMin": list(anchor), "_anchorMax": list(anchor),
                                               "_pivot": list(pivot), "_sizeDelta": [w, h],
                                               "_anchoredPosition": [x, y]}}


def span(amin, amax, size=(0, 0), pos=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"_anchorMin": list(amin), "_anchorMax": list(amax),
                                               "_pivot": list(pivot), "_sizeDelta": list(size),
                                               "_anchoredPosition": list(pos)}}


def stretch():
    return span((0, 0), (1, 1))


def image(sprite=None, color=None, radius=None, raycast=None, keep=True):
    f = {}
    if sprite:
        f["_sprite"] = sprite
        f["_preserveAspect"] = keep
    if color:
        f["_color"] = color
    if radius is not None:
        f["_cornerRadius"] = radius
    if raycast is not None:
        f["_raycastTarget"] = raycast
    return {"type": "UIImage", "fields": f}


def text(value="", size=48, color=INK, bold=False, table=None, entry=None, wrap=False, halign=None,
         valign=None, variables=None):
    f = {"_text": value, "_fontSize": size, "_color": color, "_bold": bold, "_wrap": wrap}
    if table:
        f["_table"], f["_entry"] = table, entry
    if halign is not None:
        f["_hAlign"] = halign
    if valign is not None:
        f["_vAlign"] = valign
    if variables:
        f["_variables"] = [{"_name": k, "_value": v} for k, v in variables.items()]
    return {"type": "UIText", "fields": f}


def button(calls):
    return {"type": "Button", "fields": {"_pressedColor": "#d8d0e0", "_onClick": calls}}


def call(target, component, method, argument=None):
    c = {"target": target, "component": component, "method": method}
    if argument is not None:
        c["argument"] = argument
    return c


# ---------------------------------------------------------------------------------------------------
# The parental gate


def gate():
    f = File()
    f.add("gate", "ParentalGate", [{"type": "Canvas", "fields": {"_sortingOrder": 85}}, stretch(),
                                   {"type": "UISecurity", "fields": {"_answers": [f"box{i}" for i in range(4)]}}],
          active=False)
    # A dim sea over everything: a press outside the card goes nowhere.
    f.add("backdrop", "Backdrop", [stretch(), image(color="#0b2a4acc")], parent="gate")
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
        f.add(f"{bid}-wrong", "Wrong", [stretch(), image(color=CORAL, radius=34, raycast=False)], parent=bid,
              active=False)
        f.add(f"{bid}-right", "Right", [stretch(), image(color=GREEN, radius=34, raycast=False)], parent=bid,
              active=False)
        f.add(f"{bid}-text", "Text", [stretch(), text("_", 110, INK, True)], parent=bid)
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
            f.add(f"{kid}-text", "Text", [stretch(), text(key, 88, INK, True)], parent=kid)
    f.write(ASSETS / "templates" / "ParentalGate.json")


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
    (ASSETS / "animations" / "security-answer.json").write_text(json.dumps(doc, indent=2) + "\n")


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
    f = File()
    f.add("controls", "SettingsControls", [
        stretch(),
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
        f.add(f"{lid}-on", "Selected", [stretch(), image(color=CORAL, radius=30, raycast=False)], parent=lid,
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
    f.write(ASSETS / "templates" / "SettingsControls.json")


# ---------------------------------------------------------------------------------------------------
# The parents' area

SECTIONS = ["help-progress", "help-settings", "help-privacy", "help-credits"]


def help_scene():
    s = File()
    s.add("camera", "Main Camera", [{"type": "Camera", "fields": {"_backgroundColor": DEEP}}], tag="MainCamera",
          transform={"position": [0, 0, -10]})
    s.add("handler", "UIHandler", [{"type": "UIHandler"}], tag="UIHandler")
    # The scene's audio: none of its own, so the long-lived voices answer (the language voice).
    s.add("audios", "AudiosController", [{"type": "AudiosController"}])
    s.add("canvas", "HelpCanvas", [{"type": "Canvas", "fields": {"_sortingOrder": 1}}, stretch(),
                                   {"type": "HelpPages", "fields": {
                                       "_pages": [f"page-{i}" for i in range(len(SECTIONS))],
                                       "_tabs": [f"tab-{i}" for i in range(len(SECTIONS))]}}])
    s.add("back", "BackButton", [rect(40, 30, 150, 150, (0, 0)), image("buttons/back"),
                                 button([call("handler", "UIHandler", "LoadMenu")])], parent="canvas")
    s.add("title", "Title", [rect(0, 30, 1100, 110, (0.5, 0)), text("", 84, INK, True, "UI", "help-title")],
          parent="canvas")
    for i, entry in enumerate(SECTIONS):
        x = (i - 1.5) * 330
        s.add(f"tab-{i}", f"Tab-{entry}", [rect(x, 150, 310, 84, (0.5, 0)), image(color=PILL, radius=42),
                                           button([call("canvas", "HelpPages", "ShowPage", i)])], parent="canvas")
        s.add(f"tab-{i}-text", "Text", [stretch(), text("", 38, INK, True, "UI", entry)], parent=f"tab-{i}")
    s.add("card", "Card", [span((0, 0), (1, 1), (-120, -300), (0, 125)), image(color=CARD, radius=60)],
          parent="canvas")

    # Progress: one tab per menu of the main menu, then the board of that menu's games.
    s.add("page-0", "Progress", [stretch()], parent="card")
    s.add("menus", "MenuTabs", [span((0, 0), (1, 0), (0, 120), (0, 20), (0.5, 0))], parent="page-0")
    for i, menu in enumerate(TOP_MENUS):
        x = (i - (len(TOP_MENUS) - 1) / 2) * 136
        s.add(menu, menu, [rect(x, 0, 124, 120, (0.5, 0)), image(color="#ffffff99", radius=30),
                           button([call("board", "ProgressBoard", "ShowMenu", menu)])], parent="menus")
        s.add(f"{menu}-icon", "Icon", [rect(0, 0, 104, 104, (0.5, 0.5)),
                                       image(f"tiles/menus/{menu}", raycast=False)], parent=menu)
    s.add("board", "ProgressBoard", [span((0, 0), (1, 1), (-60, -190), (0, 80)),
                                     {"type": "ProgressBoard", "fields": {
                                         "_menuName": TOP_MENUS[0], "_content": "board", "_tabs": TOP_MENUS}}],
          parent="page-0")

    # Settings: the same controls as the settings panel.
    s.add("page-1", "Settings", [stretch()], parent="card", active=False)
    s.add("settings-area", "SettingsArea", [rect(0, 0, 1100, 680, (0.5, 0.5))], parent="page-1")
    s.add("settings", "SettingsControls", None, parent="settings-area", use="SettingsControls")

    # What the game keeps and where; the credits and licences.
    s.add("page-2", "Privacy", [stretch()], parent="card", active=False)
    s.add("privacy", "PrivacyText", [span((0, 0), (1, 1), (-120, -80)),
                                     text("", 36, INK, False, "UI", "help-privacy-text", wrap=True, halign=0,
                                          valign=0, variables={"profile": "", "cloud": "", "gallery": ""}),
                                     {"type": "StorageInfo"}], parent="page-2")
    s.add("page-3", "Credits", [stretch()], parent="card", active=False)
    s.add("credits", "CreditsText", [span((0, 0), (1, 1), (-120, -80)),
                                     text("", 34, INK, False, "UI", "help-credits-text", wrap=True, halign=0,
                                          valign=0)], parent="page-3")
    s.write(ASSETS / "scenes" / "Help.json")


def main():
    gate()
    gate_animations()
    controls()
    help_scene()
    print("wrote the gate, the settings controls, the Help scene and one controller")


if __name__ == "__main__":
    main()
