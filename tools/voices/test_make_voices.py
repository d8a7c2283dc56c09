#!/usr/bin/env python3
"""The voice generator on two small string tables: with SVOX Pico (when the build has it) and without it, and a
sentence that would bring its own markup refused.

    test_make_voices.py [PICO2WAVE]"""
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def run(pico, strings, out):
    os.makedirs(out, exist_ok=True)
    return subprocess.run([sys.executable, os.path.join(HERE, "make_voices.py"), f"--pico={pico}", strings, out,
                           os.path.join(out, "stamp")], capture_output=True, text=True)


def length(path):
    return float(subprocess.run(["soxi", "-D", path], capture_output=True, text=True, check=True).stdout)


def tables(folder, voices):
    os.makedirs(folder)
    for code, table in voices.items():
        with open(os.path.join(folder, f"{code}.json"), "w", encoding="utf-8") as f:
            json.dump({"tables": {"Voices": table}}, f)
    return folder


def main():
    pico = sys.argv[1] if len(sys.argv) > 1 else ""
    with tempfile.TemporaryDirectory() as tmp:
        # "eo" is a language Pico has no voice for.
        strings = tables(os.path.join(tmp, "strings"), {"en": {"Hello": "Hello, little one!", "A": "A"},
                                                        "eo": {"Hello": "Saluton!"}})
        done = run("", strings, os.path.join(tmp, "espeak"))
        assert done.returncode == 0, done.stderr
        assert "SVOX Pico was not found: every language speaks with espeak-ng" in done.stdout, done.stdout
        for clip in ("en/Hello", "en/A", "eo/Hello"):
            assert length(os.path.join(tmp, "espeak", clip + ".wav")) > 0.2, clip
        if pico:
            done = run(pico, strings, os.path.join(tmp, "pico"))
            assert done.returncode == 0, done.stderr
            assert "SVOX Pico speaks en; espeak-ng eo" in done.stdout, done.stdout
            # The letter A is read as its name, not as the article (about 0.2 s).
            assert length(os.path.join(tmp, "pico", "en", "A.wav")) > 0.4
            assert length(os.path.join(tmp, "pico", "en", "Hello.wav")) > 0.8
        marked = tables(os.path.join(tmp, "marked"), {"en": {"Hello": '<pitch level="300">Hello'}})
        done = run(pico, marked, os.path.join(tmp, "marked-out"))
        assert done.returncode != 0 and "en.json: Voices: 'Hello': '<' and '>' are not allowed" in done.stderr, (
            done.stderr)
    print("make_voices: espeak-ng fallback" + (", SVOX Pico" if pico else "") + " and refused markup checked")


if __name__ == "__main__":
    main()
