"""Building blocks shared by the scripts that write scene, template and string files: objects, the user
interface's components, the palette and the JSON writers. A script imports it with

    sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[N] / "tools" / "scenegen"))
    import scenegen

Every helper returns plain dicts in the key order the loaders' files have always had, so that a script that
moves onto these helpers rewrites its files byte for byte."""
import json
import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
SCENES = ASSETS / "scenes"
TEMPLATES = ASSETS / "templates"
ANIMATIONS = ASSETS / "animations"
STRINGS = ASSETS / "strings"

# The palette of the interface.
INK = "#5a2340"  # the outline colour of every sprite, and of captions
PILL = "#ffffffdd"  # label backgrounds
CORAL = "#ff7f6e"
DEEP = "#1a7fc2"  # the open sea behind every screen
WHITE = "#ffffff"
PRESSED = "#d8d0e0"  # a button's tint while a finger is on it
# The veil behind a panel or question: the screen below shows only as a shade, so that no label of it reads
# through (a white caption under it differs by at most a few levels from the veil around it: not seen).
VEIL = "#10305afa"

# The main menu's tiles, in their order; the parents' area shows its tabs in the same order.
TOP_MENUS = ["ShapesMenu", "TheRightPictureMenu", "NumbersMenu", "LettersMenu", "PuzzlesMenu",
             "ColoringMenu", "PlayPianoMenu", "PlayWithOurFriendsMenu", "EventsMenu"]

# The languages offered, in the settings' order, with their names in themselves.
LANGUAGES = [("en", "English"), ("fr", "Français"), ("es", "Español"), ("de", "Deutsch")]


# ---------------------------------------------------------------------------------------------------
# Files


def write_json(path, doc, indent=2):
    """Writes `doc` as UTF-8 JSON (non-ASCII letters as they are) with a final newline."""
    path.write_text(json.dumps(doc, indent=indent, ensure_ascii=False) + "\n", encoding="utf-8")


class Scene:
    """The objects of a scene or template file, in the order they are added."""

    def __init__(self):
        self.objects = []

    def add(self, oid, name, components, parent=None, tag=None, active=True, transform=None, use=None,
            template=False):
        """Adds an object; `use` instantiates a template, whose components are then None; `template` marks
        a root of the scene's own templates. Returns `oid`."""
        o = {"id": oid, "name": name}
        # Only what differs from the loader's defaults, in the files' key order.
        optional = {"use": use, "tag": tag, "template": True if template else None,
                    "active": None if active else False, "transform": transform, "parent": parent,
                    "components": components}
        o.update((key, value) for key, value in optional.items() if value is not None)
        self.objects.append(o)
        return oid

    def use(self, oid, template, parent=None):
        """Places an instance of `template` (it keeps the template's own name)."""
        o = {"id": oid, "use": template}
        if parent is not None:
            o["parent"] = parent
        self.objects.append(o)
        return oid

    def find(self, oid):
        return next(o for o in self.objects if o["id"] == oid)

    def write(self, path, header=None):
        """Writes the file; with a `header` (a comment line naming the script), one object per line, which
        keeps a generated scene's diff to the objects that changed."""
        if header is None:
            write_json(path, {"objects": self.objects}, indent=1)
            return
        lines = ",\n".join("  " + json.dumps(o, ensure_ascii=False) for o in self.objects)
        path.write_text(f"// {header}\n" + '{"objects": [\n' + lines + "\n]}\n", encoding="utf-8")


def read_translations():
    """Every string of every language: (table, entry) -> the list of its texts."""
    out = {}
    for f in sorted(STRINGS.glob("*.json")):
        for table, entries in json.loads(f.read_text(encoding="utf-8"))["tables"].items():
            for entry, value in entries.items():
                out.setdefault((table, entry), []).append(value)
    return out


def update_strings(change):
    """Calls change(code, tables) for each offered language's string file and writes the file back; the
    tables `change` leaves alone stay as they are."""
    for code, _ in LANGUAGES:
        path = STRINGS / f"{code}.json"
        doc = json.loads(path.read_text(encoding="utf-8"))
        change(code, doc["tables"])
        write_json(path, doc)


# ---------------------------------------------------------------------------------------------------
# Layout


def rect(x, y, w, h, anchor=(0.5, 0), pivot=None):
    """A fixed-size rectangle whose pivot (by default the anchor) sits (x, y) reference pixels from an
    anchor point of its parent; y grows downwards from the top."""
    pivot = pivot or anchor
    return {"type": "RectTransform", "fields": {"_anchorMin": list(anchor), "_anchorMax": list(anchor),
                                               "_pivot": list(pivot), "_sizeDelta": [w, h],
                                               "_anchoredPosition": [x, y]}}


def box(x, y, w, h, anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    """A rectangle pivoting on its own centre, by default placed from its parent's centre (panels)."""
    return rect(x, y, w, h, anchor, pivot)


def span(amin=(0, 0), amax=(1, 1), size=(0, 0), pos=(0, 0), pivot=(0.5, 0.5)):
    """A rectangle that stretches between two anchor points of its parent, `size` pixels larger."""
    return {"type": "RectTransform", "fields": {"_anchorMin": list(amin), "_anchorMax": list(amax),
                                               "_pivot": list(pivot), "_sizeDelta": list(size),
                                               "_anchoredPosition": list(pos)}}


def stretch():
    """Fills the parent exactly."""
    return {"type": "RectTransform", "fields": {"_anchorMin": [0, 0], "_anchorMax": [1, 1],
                                               "_sizeDelta": [0, 0], "_anchoredPosition": [0, 0]}}


# ---------------------------------------------------------------------------------------------------
# Components


def image(sprite=None, color=None, radius=None, raycast=None, keep=True):
    """A picture or a plain (rounded) colour; `keep` keeps the sprite's proportions."""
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
         valign=None, variables=None, shrink=False):
    """A caption; with `table` and `entry` it shows that string in the current language; with `shrink` a
    text too long for its rectangle is drawn smaller."""
    f = {"_text": value, "_fontSize": size, "_color": color, "_bold": bold, "_wrap": wrap}
    if shrink:
        f["_shrinkToFit"] = True
    if table:
        f["_table"], f["_entry"] = table, entry
    if halign is not None:
        f["_hAlign"] = halign
    if valign is not None:
        f["_vAlign"] = valign
    if variables:
        f["_variables"] = [{"_name": k, "_value": v} for k, v in variables.items()]
    return {"type": "UIText", "fields": f}


def call(target, component, method, argument=None):
    """One entry of an action list: `method` of `component` on the object `target`."""
    c = {"target": target, "component": component, "method": method}
    if argument is not None:
        c["argument"] = argument
    return c


def button(calls, pressed=PRESSED):
    """A button running `calls` on a click; `pressed` None keeps the button's own pressed tint."""
    f = {"_pressedColor": pressed} if pressed else {}
    f["_onClick"] = calls
    return {"type": "Button", "fields": f}


# ---------------------------------------------------------------------------------------------------
# Objects every screen has


def camera(scene, background=DEEP):
    """The main camera, ten units in front of the scene."""
    comp = {"type": "Camera", "fields": {"_backgroundColor": background}} if background else {"type": "Camera"}
    scene.add("camera", "Main Camera", [comp], tag="MainCamera", transform={"position": [0, 0, -10]})


def ui_handler(scene):
    """The object the screen's buttons call for scene changes and panels."""
    scene.add("handler", "UIHandler", [{"type": "UIHandler"}], tag="UIHandler")


def canvas(scene, oid, name, order, parent=None, active=True):
    """A full-screen canvas drawn in `order` among the canvases."""
    return scene.add(oid, name, [{"type": "Canvas", "fields": {"_sortingOrder": order}}, stretch()],
                     parent=parent, active=active)


def round_button(scene, oid, name, parent, sprite, x, y, calls, anchor, size=150, active=True, extra=()):
    """A round button of `size` reference pixels (at least 120: a child's finger), pivoting on its anchor;
    `extra` components follow the button."""
    return scene.add(oid, name, [rect(x, y, size, size, anchor, anchor), image(sprite), button(calls)] + list(extra),
                     parent=parent, active=active)


def title(scene, parent, value=None, table=None, entry=None, y=40, size=96, height=130):
    """The screen's title across the top."""
    scene.add("title", "Title", [rect(0, y, 1100, height, (0.5, 0), (0.5, 0)),
                                 text(value or "", size, INK, True, table, entry)], parent=parent)


# ---------------------------------------------------------------------------------------------------
# Game scenes: the pieces every game scene has, each one call. A family's generator adds its own objects
# (pieces, goals, templates) between them. Ids are fixed ("camera", "game", "canvas", ...): the game code
# and the robot find the objects by tag or component, and the ids keep the references of one file simple.

UNDERSEA = "backgrounds/undersea"

# The screens a game must be whole on, narrowest and widest (width over height).
NARROWEST, WIDEST = 4 / 3, 21 / 9
# The canvas is always 1080 reference pixels high (it matches the height) and the camera 10 world units
# high by default, so one world unit is 108 reference pixels on every screen.
REFERENCE_HEIGHT = 1080
VIEW_HEIGHT = 10
# What the buttons over a game take from each corner of the screen, in reference pixels from the corner
# (width, height), a finger's gap included: the return (and home) button top left, the next and settings
# buttons top right, the score shell bottom left, the progress sub-menu bottom right.
CORNERS = {"top_left": (210, 210), "top_right": (400, 210), "bottom_left": (230, 226),
           "bottom_right": (210, 206)}


def safe_rectangle(aspect=NARROWEST, orthographic_size=VIEW_HEIGHT / 2):
    """The largest world rectangle centred on the camera, as wide as the screen, that no corner button
    covers: (x_min, y_min, x_max, y_max). On the narrowest screen it is the band between the top and bottom
    buttons; a play area that reaches higher or lower must keep clear of the corners sideways (see
    play_area)."""
    ppu = REFERENCE_HEIGHT / (2 * orthographic_size)
    half_w = REFERENCE_HEIGHT * aspect / 2 / ppu
    top = max(CORNERS["top_left"][1], CORNERS["top_right"][1]) / ppu
    bottom = max(CORNERS["bottom_left"][1], CORNERS["bottom_right"][1]) / ppu
    return (-half_w, -orthographic_size + bottom, half_w, orthographic_size - top)


def fit_orthographic_size(area, aspect, base=VIEW_HEIGHT / 2):
    """The smallest camera half-height, at least `base`, at which the world rectangle `area` (x_min, y_min,
    x_max, y_max) is on screen and clear of every corner button, at that screen shape. The PlayArea
    component does the same at run time for the screen it is on."""
    x0, y0, x1, y1 = area
    # Pixels per unit: each corner is cleared when the area stays inside it sideways or upwards.
    ppu = REFERENCE_HEIGHT / (2 * base)
    half_w, half_h = REFERENCE_HEIGHT * aspect / 2, REFERENCE_HEIGHT / 2
    for (w, h), ex, ey in ((CORNERS["top_left"], -x0, y1), (CORNERS["top_right"], x1, y1),
                           (CORNERS["bottom_left"], -x0, -y0), (CORNERS["bottom_right"], x1, -y0)):
        limits = [((half_w - w) / ex) if ex > 0 else float("inf"), ((half_h - h) / ey) if ey > 0 else float("inf")]
        ppu = min(ppu, max(limits))
        # And on screen at all.
        if ex > 0:
            ppu = min(ppu, half_w / ex)
        if ey > 0:
            ppu = min(ppu, half_h / ey)
    return REFERENCE_HEIGHT / (2 * ppu)


def play_area(area):
    """The camera's PlayArea component for a game whose pieces, goals and drags stay inside the world
    rectangle `area` (x_min, y_min, x_max, y_max): on each screen the camera widens just enough to show the
    whole area clear of the corner buttons (never narrower than 10 units high)."""
    x0, y0, x1, y1 = area
    return {"type": "PlayArea", "fields": {"_min": [x0, y0], "_max": [x1, y1], "_corners": [
        list(CORNERS[c]) for c in ("top_left", "top_right", "bottom_left", "bottom_right")]}}


def backdrop_scale(width, height, area=None):
    """The scale that makes a backdrop of `width` x `height` world units cover every screen from the
    narrowest to the widest, with the camera the play `area` needs on each (the ends are the worst cases:
    the widest screen is the widest view, the narrowest the one the camera widens most for)."""
    need = 0
    for aspect in (NARROWEST, WIDEST):
        size = fit_orthographic_size(area, aspect) if area is not None else VIEW_HEIGHT / 2
        need = max(need, 2 * size * aspect / width, 2 * size / height)
    return math.ceil(need * 100) / 100


def game_camera(scene, background=UNDERSEA, scale=(1.2, 1.2), color=DEEP, area=None):
    """The main camera and the backdrop behind the game; with a play `area` the camera keeps it whole and
    clear of the corners on every screen (play_area)."""
    comps = [{"type": "Camera", "fields": {"_backgroundColor": color}}]
    if area is not None:
        comps.append(play_area(area))
    scene.add("camera", "Main Camera", comps, tag="MainCamera", transform={"position": [0, 0, -10]})
    if background:
        scene.add("background", "Background",
                  [{"type": "SpriteRenderer", "fields": {"_sprite": background, "_sortingOrder": -100}}],
                  transform={"position": [0, 0, 5], "scale": list(scale)})


def game_controller(scene, controller, fields=None, goal=None, score=True):
    """The game controller, tagged for the shell, with the score shell's text and the progress sub-menu
    wired in when the game counts a score; `goal` is the score to count down from."""
    f = {}
    if score:
        if goal is not None:
            f["_goal"] = goal
        f["_scoreText"] = "score"
    f["_achievementSubMenu"] = "progress"
    f.update(fields or {})
    scene.add("game", "GameController", [{"type": controller, "fields": f}], tag="GameController")
    # The family fills in its lists of templates once it has added them.
    return f


def touch_player(scene, kind="DragAndDropPlayer"):
    """The object that turns fingers into the game's touches (a drag-and-drop player by default)."""
    scene.add("player", kind, [{"type": kind}])


def scene_audio(scene, introduction=None, volume=None):
    """The scene's audio controller; with `introduction` (a clip, "voices/<scene>Intro", the "Voices" entry the
    parents' area shows too) the game is explained when the scene opens, with the voice lock so that the
    sentence is heard whole."""
    scene.add("audio", "AudiosController", [{"type": "AudiosController"}])
    if introduction:
        intro = {"_volumeFactor": volume} if volume is not None else {}
        scene.add("introduction", "GameIntroduction", [
            {"type": "AudioSource", "fields": {"_clip": introduction, "_playOnAwake": False, "_loop": False}},
            {"type": "GameIntroduction", "fields": intro}], parent="audio")


def hint(scene, kind="MovingHelp", position=(0, 0, -1), sprite="commons/hand", fields=None):
    """The hint the game shows a child who waits (a hand by default), tagged for the game to find."""
    help_ = {"type": kind, "fields": fields} if fields else {"type": kind}
    scene.add("hint", "Hint", [{"type": "SpriteRenderer", "fields": {"_sprite": sprite, "_sortingOrder": 60}}, help_],
              tag="Help", transform={"position": list(position)})


def particles(burst, color2, lifetime, speed, size, radius, duration, rate=0, gravity=0.0, order=30,
              maximum=None, color="#FFFFFF"):
    """A one-shot sparkle (started by code): `burst` particles at once and `rate` a second for `duration`,
    mixed between `color` and `color2`, fading out, from a circle of `radius`."""
    return {"type": "ParticleSystem", "fields": {
        "_playOnAwake": False, "_looping": False, "_duration": duration, "_rate": rate, "_burstCount": burst,
        "_startColor": color, "_startColor2": color2, "_randomBetweenColors": True, "_lifetime": lifetime,
        "_speed": speed, "_size": size, "_gravity": gravity, "_shape": 1, "_radius": radius, "_fadeOut": True,
        "_maxParticles": maximum if maximum is not None else 3 * burst, "_sortingOrder": order}}


def frame(scene, sprite, sparkles, scale_speed=2.0, position=(0, 0, 0.5), vertical=False):
    """The frame around the play area, which shrinks away with its sparkles (a `particles` component)
    when the game ends."""
    kind = "VerticalFrame" if vertical else "Frame"
    scene.add("frame", "Frame", [
        {"type": "SpriteRenderer", "fields": {"_sprite": sprite, "_sortingOrder": -10}},
        {"type": kind, "fields": {"_particles": "frame-sparkles", "_scaleSpeed": scale_speed}}],
        tag="Frame", transform={"position": list(position), "scale": [1, 1]})
    scene.add("frame-sparkles", "FrameSparkles", [sparkles],
              transform={"position": [position[0], position[1], round(position[2] - 0.1, 3)]})


def game_canvas(scene, order=10):
    """The canvas of the buttons over the game; the blocks below sit on it."""
    canvas(scene, "canvas", "GameCanvas", order)


def score_shell(scene, sprite, start, color="#7A3A0A", size=74):
    """The score in the bottom left corner: the count shown in a shell, starting at `start`."""
    scene.add("score-shell", "ScoreShell", [rect(40, -36, 170, 170, (0, 1), (0, 1)),
                                            image(sprite, raycast=False)], parent="canvas")
    fill = stretch()
    fill["fields"]["_anchoredPosition"] = [0, 6]
    scene.add("score", "Score", [fill, text(str(start), size, color, True)], parent="score-shell")


def progress_submenu(scene):
    """The game's progress sub-menu (its level crown) in the bottom right corner."""
    scene.add("progress", "ProgressSubMenu", [rect(-40, -36, 150, 150, (1, 1), (1, 1))], parent="canvas")
    scene.use("progress-menu", "ProgressSubMenu", parent="progress")


def settings_button(scene):
    """The settings button the end-of-game panels open from (top right, left of the next button)."""
    scene.use("settings-button", "SettingsButton", parent="canvas")


def return_button(scene, parent="canvas"):
    """A return button in the top left corner, for a screen shown without the shell's game bar (every
    game scene has the bar's: its corner stays clear of the play area all the same)."""
    round_button(scene, "return", "ReturnButton", parent, "buttons/back", 40, 40,
                 [call("handler", "UIHandler", "LoadPreviousScene")], (0, 0))


def template_list(scene, items, build):
    """The scene's own templates: build(scene, item) adds one (a root marked `template`) and returns its
    id; the ids come back in order, for the controller's list of templates."""
    return [build(scene, item) for item in items]


def game_scene(controller, fields=None, goal=None, score_sprite=None, player="DragAndDropPlayer",
               introduction=None, hint_kind="MovingHelp", hint_position=(0, 0, -1), frame_sprite=None,
               frame_sparkles=None, area=None, background=UNDERSEA, background_scale=(1.2, 1.2)):
    """A whole game scene's skeleton in the usual order: camera and backdrop, controller, UI handler, touch
    player, audio, hint, frame, and the canvas with the score, the progress sub-menu and the settings
    button. Pieces that are None are left out; returns the Scene for the family to add its own (the
    controller's fields are its `controller_fields`)."""
    s = Scene()
    game_camera(s, background, background_scale, area=area)
    s.controller_fields = game_controller(s, controller, fields, goal, score=score_sprite is not None)
    ui_handler(s)
    if player:
        touch_player(s, player)
    scene_audio(s, introduction)
    if hint_kind:
        hint(s, hint_kind, hint_position)
    if frame_sprite:
        frame(s, frame_sprite, frame_sparkles)
    game_canvas(s)
    if score_sprite:
        score_shell(s, score_sprite, goal if goal is not None else 10)
    progress_submenu(s)
    settings_button(s)
    return s
