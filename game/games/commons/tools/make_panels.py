#!/usr/bin/env python3
"""Writes the end-of-game panels of the long-lived user interface, the quit question, the scenes' settings
button (template files) and the framework's sample game scene. Rewrites the files in place:

    python3 game/games/commons/tools/make_panels.py
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[4] / "tools" / "scenegen"))
from scenegen import (INK, SCENES, TEMPLATES, VEIL, WHITE, Scene, box, button, call, camera, canvas,  # noqa: E402
                      image, round_button, stretch, ui_handler)

CENTRE = (0.5, 0.5)

DIM = VEIL  # the veil behind a panel: the screen below is only a shade, untouchable


def blink(oid):
    return [{"type": "Animator", "fields": {"_controller": "blink"}},
            {"type": "BlinkButton", "fields": {"_animator": oid}}]


def long_lived_panels():
    f = Scene()
    levels = [("None", 0, WHITE), ("Bronze", 1, "#f2b27e"), ("Silver", 2, "#e3ebf3"), ("Gold", 3, "#ffd84a")]
    f.add("panels", "LongLivedPanels", [stretch(), {"type": "LongLivedPanels", "fields": {
        "_congratsList": [{"Id": name, "AchievementType": level, "Panel": "congrats-" + name.lower()}
                          for name, level, _ in levels],
        "_congratsPanel": "congrats", "_axolotl": "congrats-axolotl", "_settingsPanel": "settings",
        "_retryButton": "retry", "_nextButton": "next", "_wayOnRetryButton": "way-on-retry",
        "_wayOnNextButton": "way-on-next", "_popup": "popup"}}])

    # The congratulations: a touch anywhere dismisses them once they allow it.
    f.add("congrats", "CongratsPanel", [stretch(), image(color=DIM, raycast=True),
                                   button([call("panels", "LongLivedPanels", "RemoveCongrats")])],
          parent="panels", active=False)
    for name, _, tint in levels:
        f.add("congrats-" + name.lower(), "Congrats" + name,
              [box(0, -20, 820, 820), image("ui/congrats_burst", tint, raycast=False)],
              parent="congrats", active=name == "None")
    f.add("congrats-axolotl", "CongratsAxolotl", [box(0, 10, 560, 560), image("axolotl/axolotl", raycast=False),
        {"type": "Animator", "fields": {"_controller": "object", "_stateHooks": [
            {"_state": "Happy", "_hook": "NotifyGameCharacterAfterAnimation"}]}},
        {"type": "GameCharacter", "fields": {"_lockOnAnimation": True}},
        {"type": "WardrobeAxolotl", "fields": {"_body": "congrats-axolotl-body", "_head": "congrats-axolotl-head"}}],
          parent="congrats")
    # Where the wardrobe's pieces go: both over the whole mascot, whose frame the pieces share.
    f.add("congrats-axolotl-body", "Body", [stretch()], parent="congrats-axolotl")
    f.add("congrats-axolotl-head", "Head", [stretch()], parent="congrats-axolotl")

    # Once the end-of-game panel is closed, its retry (or, in random mode, next) button stays where the
    # panel was, large and pulsing: the way on, without reading.
    for oid, name, method in (("retry", "WayOnRetryButton", "Retry"), ("next", "WayOnNextButton", "Next")):
        round_button(f, f"way-on-{oid}", name, "panels", f"buttons/{oid}", 0, 0,
                     [call("panels", "LongLivedPanels", method)], CENTRE, size=300, active=False,
                     extra=blink(f"way-on-{oid}"))

    # The settings panel; at the end of a game it is the end-of-game panel.
    f.add("settings", "SettingsPanel", [stretch(), image(color=DIM, raycast=True)], parent="panels",
          active=False)
    # The box keeps the panel picture's proportions; the volume, language and name controls (the settings'
    # template, laid out for 1100 x 680) fill its top, the end-of-game buttons its foot.
    f.add("settings-box", "SettingsBox", [box(0, 0, 1300, 910), image("ui/panel", raycast=True)],
          parent="settings")
    f.add("settings-area", "SettingsArea", [box(0, 52, 1100, 680, anchor=(0.5, 0), pivot=(0.5, 0))],
          parent="settings-box", transform={"scale": [0.9, 0.9]})
    f.add("settings-controls", "SettingsControls", None, parent="settings-area", use="SettingsControls")
    f.add("settings-row", "EndGameButtons", [box(0, -62, 760, 170, anchor=(0.5, 1), pivot=(0.5, 1)),
                                             {"type": "HorizontalLayout", "fields": {
        "_spacing": 90, "_childAlignment": 4}}], parent="settings-box")
    for oid, name, method in (("retry", "RetryButton", "Retry"), ("next", "PanelNextButton", "Next")):
        round_button(f, oid, name, "settings-row", f"buttons/{oid}", 0, 0,
                     [call("panels", "LongLivedPanels", method)], CENTRE, size=170, extra=blink(oid))
    f.add("settings-close", "SettingsCloseButton",
          [box(-20, 20, 150, 150, anchor=(1, 0), pivot=(0.5, 0.5)), image("ui/close"),
           button([call("panels", "LongLivedPanels", "CloseSettings")])], parent="settings-box")

    # The general pop-up: a picture, a message, and a button that closes it.
    f.add("popup", "PopUp", [stretch(), image(color=DIM, raycast=True), {"type": "PopUp", "fields": {
        "_text": "popup-text", "_image": "popup-image", "_successSprite": "ui/popup_success",
        "_errorSprite": "ui/popup_error", "_savingSprite": "ui/popup_saving"}}], parent="panels",
          active=False)
    f.add("popup-box", "PopUpBox", [box(0, 0, 960, 640), image("ui/panel", raycast=True)], parent="popup")
    f.add("popup-image", "Picture", [box(0, 150, 240, 240, anchor=(0.5, 0)), image("ui/popup_success",
                                                                                    raycast=False)],
          parent="popup-box")
    f.add("popup-text", "Message", [box(0, 340, 820, 150, anchor=(0.5, 0)), {"type": "UIText", "fields": {
        "_fontSize": 54, "_hAlign": 1, "_vAlign": 1, "_wrap": True, "_bold": True, "_color": INK}}],
          parent="popup-box")
    f.add("popup-ok", "PopUpOkButton", [box(0, 540, 140, 140, anchor=(0.5, 0)), image("ui/popup_success"),
                                      button([call("panels", "LongLivedPanels", "ClosePopUp")])], parent="popup-box")
    f.write(TEMPLATES / "LongLivedPanels.json")


def quit_panel():
    f = Scene()
    f.add("quit", "QuitPanel", [stretch(), {"type": "QuitPanel", "fields": {"_quitPanel": "question"}}])
    f.add("question", "QuitQuestion", [stretch(), image(color=DIM, raycast=True)], parent="quit")
    f.add("box", "QuitBox", [box(0, 0, 900, 600), image("ui/panel", raycast=True)], parent="question")
    f.add("axolotl", "Axolotl", [box(0, 160, 300, 300, anchor=(0.5, 0)), image("axolotl/axolotl",
                                                                               raycast=False)],
          parent="box")
    f.add("yes", "QuitYesButton", [box(-150, 470, 190, 190, anchor=(0.5, 0)), image("buttons/quit"),
                                button([call("quit", "QuitPanel", "QuitGame")])], parent="box")
    f.add("no", "QuitNoButton", [box(150, 470, 190, 190, anchor=(0.5, 0)), image("buttons/play"),
                               button([call("quit", "QuitPanel", "RemoveQuitPanel")])], parent="box")
    f.write(TEMPLATES / "QuitPanel.json")


def settings_button():
    f = Scene()
    # Its own UIHandler (no fields) forwards the click to the long-lived settings panel.
    f.add("settings", "SettingsButton",
          [box(-230, 40, 150, 150, anchor=(1, 0), pivot=(1, 0)), image("buttons/settings"),
           {"type": "UIHandler"}, button([call("settings", "UIHandler", "OpenSettings")])] + blink("settings"),
          tag="Settings")
    f.write(TEMPLATES / "SettingsButton.json")


def sample_game():
    f = Scene()
    camera(f, background=None)
    f.add("background", "Background", [{"type": "SpriteRenderer", "fields": {
        "_sprite": "backgrounds/undersea", "_sortingOrder": -100}}], transform={"scale": [1.2, 1.2]})
    f.add("game", "GameController", [{"type": "TapGameController", "fields": {"_steps": 3}}],
          tag="GameController")
    ui_handler(f)
    canvas(f, "canvas", "GameCanvas", 10)
    for i, x in enumerate((-420, 0, 420)):
        oid = "bubble%d" % (i + 1)
        f.add(oid, "Bubble%d" % (i + 1), [box(x, -40 + 80 * (i % 2), 260, 260), image("ui/bubble"),
                                          {"type": "TapPiece"}, button([call(oid, "TapPiece", "Collect")])],
              parent="canvas")
    f.use("settings-button", "SettingsButton", parent="canvas")
    f.write(SCENES / "FrameworkSample.json")


if __name__ == "__main__":
    long_lived_panels()
    quit_panel()
    settings_button()
    sample_game()
