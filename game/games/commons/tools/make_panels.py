#!/usr/bin/env python3
"""Writes the end-of-game panels of the long-lived user interface, the quit question, the scenes' settings
button (template files) and the framework's sample game scene. Rewrites the files in place:

    python3 game/games/commons/tools/make_panels.py
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[4]
TEMPLATES = ROOT / "assets" / "templates"
SCENES = ROOT / "assets" / "scenes"
DIM = "#10305acc"       # the veil behind a panel: the game shows through, untouchable
WHITE = "#ffffff"
INK = "#5a2340"


class File:
    def __init__(self):
        self.objects = []

    def add(self, oid, name, components, parent=None, active=True, tag=None, transform=None, use=None):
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

    def write(self, path):
        path.write_text(json.dumps({"objects": self.objects}, indent=1, ensure_ascii=False) + "\n")


def rect(x, y, w, h, anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"_anchorMin": list(anchor), "_anchorMax": list(anchor),
                                               "_pivot": list(pivot), "_sizeDelta": [w, h],
                                               "_anchoredPosition": [x, y]}}


def stretch():
    return {"type": "RectTransform", "fields": {"_anchorMin": [0, 0], "_anchorMax": [1, 1],
                                               "_sizeDelta": [0, 0], "_anchoredPosition": [0, 0]}}


def image(sprite=None, color=None, raycast=None):
    f = {}
    if sprite:
        f["_sprite"] = sprite
        f["_preserveAspect"] = True
    if color:
        f["_color"] = color
    if raycast is not None:
        f["_raycastTarget"] = raycast
    return {"type": "UIImage", "fields": f}


def button(target, component, method, argument=None):
    call = {"target": target, "component": component, "method": method}
    if argument is not None:
        call["argument"] = argument
    return {"type": "Button", "fields": {"_pressedColor": "#d8d0e0", "_onClick": [call]}}


def blink(oid):
    return [{"type": "Animator", "fields": {"_controller": "blink"}},
            {"type": "BlinkButton", "fields": {"_animator": oid}}]


def long_lived_panels():
    f = File()
    levels = [("None", 0, WHITE), ("Bronze", 1, "#f2b27e"), ("Silver", 2, "#e3ebf3"), ("Gold", 3, "#ffd84a")]
    f.add("panels", "LongLivedPanels", [stretch(), {"type": "LongLivedPanels", "fields": {
        "_congratsList": [{"Id": name, "AchievementType": level, "Panel": "congrats-" + name.lower()}
                          for name, level, _ in levels],
        "_congratsPanel": "congrats", "_axolotl": "congrats-axolotl", "_settingsPanel": "settings",
        "_retryButton": "retry", "_nextButton": "next", "_popup": "popup"}}])

    # The congratulations: a touch anywhere dismisses them once they allow it.
    f.add("congrats", "CongratsPanel", [stretch(), image(color=DIM, raycast=True),
                                   button("panels", "LongLivedPanels", "RemoveCongrats")],
          parent="panels", active=False)
    for name, _, tint in levels:
        f.add("congrats-" + name.lower(), "Congrats" + name,
              [rect(0, -20, 820, 820), image("ui/congrats_burst", tint, raycast=False)],
              parent="congrats", active=name == "None")
    f.add("congrats-axolotl", "CongratsAxolotl", [rect(0, 10, 560, 560), image("axolotl/axolotl", raycast=False),
        {"type": "Animator", "fields": {"_controller": "object", "_stateHooks": [
            {"_state": "Happy", "_hook": "NotifyGameCharacterAfterAnimation"}]}},
        {"type": "GameCharacter", "fields": {"_lockOnAnimation": True}},
        {"type": "WardrobeAxolotl", "fields": {"_body": "congrats-axolotl-body", "_head": "congrats-axolotl-head"}}],
          parent="congrats")
    # Where the wardrobe's pieces go: both over the whole mascot, whose frame the pieces share.
    f.add("congrats-axolotl-body", "Body", [stretch()], parent="congrats-axolotl")
    f.add("congrats-axolotl-head", "Head", [stretch()], parent="congrats-axolotl")

    # The settings panel; at the end of a game it is the end-of-game panel.
    f.add("settings", "SettingsPanel", [stretch(), image(color=DIM, raycast=True)], parent="panels",
          active=False)
    # The box keeps the panel picture's proportions; the volume, language and name controls (the settings'
    # template, laid out for 1100 x 680) fill its top, the end-of-game buttons its foot.
    f.add("settings-box", "SettingsBox", [rect(0, 0, 1300, 910), image("ui/panel", raycast=True)],
          parent="settings")
    f.add("settings-area", "SettingsArea", [rect(0, 52, 1100, 680, anchor=(0.5, 0), pivot=(0.5, 0))],
          parent="settings-box", transform={"scale": [0.9, 0.9]})
    f.add("settings-controls", "SettingsControls", None, parent="settings-area", use="SettingsControls")
    f.add("settings-row", "EndGameButtons", [rect(0, -62, 760, 170, anchor=(0.5, 1), pivot=(0.5, 1)),
                                             {"type": "HorizontalLayout", "fields": {
        "_spacing": 90, "_childAlignment": 4}}], parent="settings-box")
    f.add("retry", "RetryButton", [rect(0, 0, 170, 170), image("buttons/retry"),
                                   button("panels", "LongLivedPanels", "Retry")] + blink("retry"),
          parent="settings-row")
    f.add("next", "PanelNextButton", [rect(0, 0, 170, 170), image("buttons/next"),
                                 button("panels", "LongLivedPanels", "Next")] + blink("next"),
          parent="settings-row")
    f.add("settings-close", "SettingsCloseButton",
          [rect(-20, 20, 150, 150, anchor=(1, 0), pivot=(0.5, 0.5)), image("ui/close"),
           button("panels", "LongLivedPanels", "CloseSettings")], parent="settings-box")

    # The general pop-up: a picture, a message, and a button that closes it.
    f.add("popup", "PopUp", [stretch(), image(color=DIM, raycast=True), {"type": "PopUp", "fields": {
        "_text": "popup-text", "_image": "popup-image", "_successSprite": "ui/popup_success",
        "_errorSprite": "ui/popup_error", "_savingSprite": "ui/popup_saving"}}], parent="panels",
          active=False)
    f.add("popup-box", "PopUpBox", [rect(0, 0, 960, 640), image("ui/panel", raycast=True)], parent="popup")
    f.add("popup-image", "Picture", [rect(0, 150, 240, 240, anchor=(0.5, 0)), image("ui/popup_success",
                                                                                    raycast=False)],
          parent="popup-box")
    f.add("popup-text", "Message", [rect(0, 340, 820, 150, anchor=(0.5, 0)), {"type": "UIText", "fields": {
        "_fontSize": 54, "_hAlign": 1, "_vAlign": 1, "_wrap": True, "_bold": True, "_color": INK}}],
          parent="popup-box")
    f.add("popup-ok", "PopUpOkButton", [rect(0, 540, 140, 140, anchor=(0.5, 0)), image("ui/popup_success"),
                                      button("panels", "LongLivedPanels", "ClosePopUp")], parent="popup-box")
    f.write(TEMPLATES / "LongLivedPanels.json")


def quit_panel():
    f = File()
    f.add("quit", "QuitPanel", [stretch(), {"type": "QuitPanel", "fields": {"_quitPanel": "question"}}])
    f.add("question", "QuitQuestion", [stretch(), image(color=DIM, raycast=True)], parent="quit")
    f.add("box", "QuitBox", [rect(0, 0, 900, 600), image("ui/panel", raycast=True)], parent="question")
    f.add("axolotl", "Axolotl", [rect(0, 160, 300, 300, anchor=(0.5, 0)), image("axolotl/axolotl",
                                                                               raycast=False)],
          parent="box")
    f.add("yes", "QuitYesButton", [rect(-150, 470, 190, 190, anchor=(0.5, 0)), image("buttons/quit"),
                                button("quit", "QuitPanel", "QuitGame")], parent="box")
    f.add("no", "QuitNoButton", [rect(150, 470, 190, 190, anchor=(0.5, 0)), image("buttons/play"),
                               button("quit", "QuitPanel", "RemoveQuitPanel")], parent="box")
    f.write(TEMPLATES / "QuitPanel.json")


def settings_button():
    f = File()
    # Its own UIHandler (no fields) forwards the click to the long-lived settings panel.
    f.add("settings", "SettingsButton",
          [rect(-230, 40, 150, 150, anchor=(1, 0), pivot=(1, 0)), image("buttons/settings"),
           {"type": "UIHandler"}, button("settings", "UIHandler", "OpenSettings")] + blink("settings"),
          tag="Settings")
    f.write(TEMPLATES / "SettingsButton.json")


def sample_game():
    f = File()
    f.add("camera", "Main Camera", [{"type": "Camera"}], tag="MainCamera", transform={"position": [0, 0, -10]})
    f.add("background", "Background", [{"type": "SpriteRenderer", "fields": {
        "_sprite": "backgrounds/undersea", "_sortingOrder": -100}}], transform={"scale": [1.2, 1.2]})
    f.add("game", "GameController", [{"type": "TapGameController", "fields": {"_steps": 3}}],
          tag="GameController")
    f.add("handler", "UIHandler", [{"type": "UIHandler"}], tag="UIHandler")
    f.add("canvas", "GameCanvas", [{"type": "Canvas", "fields": {"_sortingOrder": 10}}, stretch()])
    for i, x in enumerate((-420, 0, 420)):
        oid = "bubble%d" % (i + 1)
        f.add(oid, "Bubble%d" % (i + 1), [rect(x, -40 + 80 * (i % 2), 260, 260), image("ui/bubble"),
                                          {"type": "TapPiece"}, button(oid, "TapPiece", "Collect")],
              parent="canvas")
    f.add("settings-button", None, None, parent="canvas", use="SettingsButton")
    f.objects[-1].pop("name")
    f.write(SCENES / "FrameworkSample.json")


if __name__ == "__main__":
    long_lived_panels()
    quit_panel()
    settings_button()
    sample_game()
