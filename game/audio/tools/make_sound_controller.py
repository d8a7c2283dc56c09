#!/usr/bin/env python3
"""Writes assets/templates/SoundController.json: the long-lived sound controller with one Audio child per
identifier of the audio catalogue (game/audio/AudioCatalogue.cpp), so that every part of the game, and every
scene that lacks a sound of its own, can play any identifier. Run again after the catalogue changes; the
game_audio_tests check that the template and the catalogue agree."""
import json
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[3]
CATALOGUE = ROOT / "game" / "audio" / "AudioCatalogue.cpp"
AudioIdentifier = ROOT / "game" / "audio" / "AudioIdentifier.h"
OUT = ROOT / "assets" / "templates" / "SoundController.json"

TYPES = {"Music": 0, "SoundEffect": 1, "Voice": 2}
# The main music sits under the voices and effects so that a sentence is always understood over it.
VOLUME_FACTORS = {"Music": 0.6}


def numbers():
    text = AudioIdentifier.read_text()
    return {name: int(value) for name, value in re.findall(r"^\s*(\w+) = (\d+),", text, re.M)}


def rows():
    text = CATALOGUE.read_text()
    pattern = r'\{Id::(\w+), "(\w+)", AudioType::(\w+), "([\w/-]+)"\}'
    return re.findall(pattern, text)


def main():
    ids = numbers()
    objects = [{"id": "sound", "name": "SoundController", "components": [{"type": "SoundController"}]}]
    for ident, name, kind, clip in rows():
        audio = {"_identifier": ids[ident], "_type": TYPES[kind]}
        if kind in VOLUME_FACTORS:
            audio["_volumeFactor"] = VOLUME_FACTORS[kind]
        objects.append({
            "id": name,
            "name": name,
            "parent": "sound",
            "components": [
                {"type": "AudioSource", "fields": {"_clip": clip, "_playOnAwake": False, "_loop": kind == "Music"}},
                {"type": "Audio", "fields": audio},
            ],
        })
    lines = ["{", '  "objects": [']
    body = [json.dumps(o, separators=(", ", ": ")) for o in objects]
    lines.append(",\n".join("    " + b for b in body))
    lines += ["  ]", "}", ""]
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_text("\n".join(lines))
    print(f"wrote {OUT.relative_to(ROOT)}: {len(objects) - 1} sounds")


if __name__ == "__main__":
    main()
