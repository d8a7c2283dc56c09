"""Building blocks shared by the scripts that write scene, template and string files: objects, the user
interface's components, the palette and the JSON writers. A script imports it with

    sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[N] / "tools" / "scenegen"))
    import scenegen

Every helper returns plain dicts in the key order the loaders' files have always had, so that a script that
moves onto these helpers rewrites its files byte for byte."""
import json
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

    def add(self, oid, name, components, parent=None, tag=None, active=True, transform=None, use=None):
        """Adds an object; `use` instantiates a template, whose components are then None. Returns `oid`."""
        o = {"id": oid, "name": name}
        # Only what differs from the loader's defaults, in the files' key order.
        optional = {"use": use, "tag": tag, "active": None if active else False, "transform": transform,
                    "parent": parent, "components": components}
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

    def write(self, path):
        write_json(path, {"objects": self.objects}, indent=1)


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
         valign=None, variables=None):
    """A caption; with `table` and `entry` it shows that string in the current language."""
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
