#!/usr/bin/env python3
"""Speaks every sentence of the "Voices" string table of each language with SVOX Pico (the languages it has,
when the build has it) or espeak-ng, then trims the silence around it and brings it to one loudness with sox.

    make_voices.py [--pico=PICO2WAVE] STRINGS_DIR OUT_DIR STAMP

Writes OUT_DIR/<code>/<Name>.wav for each assets/strings/<code>.json, then touches STAMP. An empty or missing
--pico speaks every language with espeak-ng."""
import concurrent.futures
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

# A smooth female variant (f4: no roughness, no breath noise), slower than the default 175 words a minute and a little higher, per language.
# (Chosen by measuring pitch, length and spectrum with sox; espeak-ng's formant voices are the offline
# speech this system has.)
VOICES = {
    "en": ["-v", "en-us+f4", "-s", "130", "-p", "60", "-g", "3"],
    "fr": ["-v", "fr+f4", "-s", "125", "-p", "58", "-g", "3"],
    "es": ["-v", "es+f4", "-s", "125", "-p", "60", "-g", "3"],
    "de": ["-v", "de+f4", "-s", "125", "-p", "58", "-g", "3"],
}
DEFAULT_VOICE = ["-s", "130", "-p", "60", "-g", "3"]  # a language added later speaks with its own voice

# SVOX Pico's warm female voices, far more natural than espeak-ng's: (language, speed %, pitch %). Slowed to
# 70 % of Pico's own pace, which is an adult's (the clips come out about as long as the slow espeak-ng ones),
# and raised in pitch so that every language speaks at about 190-215 Hz (measured median; Pico's own: en 167,
# fr 186, es 186, de 160 Hz), the brighter voice adults use with a small child.
PICO_VOICES = {
    "en": ("en-US", 70, 120),
    "fr": ("fr-FR", 70, 115),
    "es": ("es-ES", 70, 115),
    "de": ("de-DE", 70, 125),
    "it": ("it-IT", 70, 115),
}
# A letter alone is said slower still, so that its name is heard whole (French and Spanish vowels otherwise
# last barely a tenth of a second).
PICO_LETTER_SPEED = 50
# A letter alone that Pico reads as a word: the English article "a", the French "à" (said short whatever the
# speed) and the Spanish "y" ("and").
PICO_READINGS = {("en", "A"): "A.", ("fr", "A"): "A.", ("es", "Y"): "i griega"}

TARGET_RMS_DB = -18.0  # the loudness effects and voices share
PEAK_LIMIT_DB = -1.0
RATE = "22050"
NAME = re.compile(r"^[A-Za-z0-9_-]+$")


def fail(message):
    print(f"make_voices: {message}", file=sys.stderr)
    sys.exit(1)


def stats(path):
    out = subprocess.run(["sox", path, "-n", "stats"], capture_output=True, text=True, check=True).stderr
    values = {}
    for line in out.splitlines():
        parts = line.rsplit(None, 1)
        if len(parts) == 2:
            values[parts[0].strip()] = parts[1]
    return values


def pico_markup(code, sentence):
    """The text Pico reads: the sentence inside its speed and pitch markup."""
    _, speed, pitch = PICO_VOICES[code]
    if len(sentence.strip()) == 1 and sentence.strip().isalpha():
        speed = PICO_LETTER_SPEED
    text = PICO_READINGS.get((code, sentence.strip()), sentence)
    return f'<speed level="{speed}"><pitch level="{pitch}">{text}</pitch></speed>'


def speak(code, name, sentence, out_dir, pico):
    final = os.path.join(out_dir, code, name + ".wav")
    with tempfile.TemporaryDirectory() as tmp:
        raw, trimmed, level = (os.path.join(tmp, f) for f in ("raw.wav", "trim.wav", "level.wav"))
        # The sentence goes on standard input, never through a shell.
        if pico and code in PICO_VOICES:
            speaker = "SVOX Pico"
            subprocess.run([pico, "-l", PICO_VOICES[code][0], "-w", raw], input=pico_markup(code, sentence).encode(
                "utf-8"), check=True, capture_output=True)
            colour = []
        else:
            speaker = "espeak-ng"
            args = VOICES.get(code, ["-v", code] + DEFAULT_VOICE)
            subprocess.run(["espeak-ng", *args, "-w", raw, "--stdin"], input=sentence.encode("utf-8"),
                           check=True, capture_output=True)
            # A little more warmth and a little less of the formant synthesiser's buzz make it kinder to
            # listen to (measured: sox's rough frequency falls from about 1150 to 970 Hz). Pico needs none.
            colour = ["bass", "2", "treble", "-3"]
        # Trim the silence at both ends (the second pass works on the reversed clip) and keep a breath of air.
        subprocess.run(["sox", raw, trimmed, "silence", "1", "0.01", "-45d", "reverse", "silence", "1", "0.01",
                        "-45d", "reverse", *colour, "pad", "0.03", "0.06"], check=True, capture_output=True)
        s = stats(trimmed)
        try:
            rms, peak = float(s["RMS lev dB"]), float(s["Pk lev dB"])
        except (KeyError, ValueError):
            raise RuntimeError(f"{code}/{name}: {speaker} produced silence for {sentence!r}")
        gain = min(TARGET_RMS_DB - rms, PEAK_LIMIT_DB - peak)
        # Fade the edges so no clip starts or stops with a click.
        subprocess.run(["sox", trimmed, "-b", "16", level, "gain", f"{gain:.2f}", "fade", "h", "0.01", "-0", "0.03",
                        "rate", RATE], check=True, capture_output=True)
        shutil.move(level, final)
    return final


def main():
    args = sys.argv[1:]
    pico = ""
    if args and args[0].startswith("--pico="):
        pico = args.pop(0)[len("--pico="):]
    if len(args) != 3:
        fail("usage: make_voices.py [--pico=PICO2WAVE] STRINGS_DIR OUT_DIR STAMP")
    strings_dir, out_dir, stamp = args
    if pico and not os.access(pico, os.X_OK):
        fail(f"{pico}: SVOX Pico's pico2wave is not there any more: run scripts/install-deps.sh, or configure again")
    for tool, package in (("espeak-ng", "espeak-ng"), ("sox", "sox")):
        if not shutil.which(tool):
            fail(f"{tool} is not installed: install the Debian package {package} (scripts/install-deps.sh)")
    jobs = []
    for file in sorted(os.listdir(strings_dir)):
        if not file.endswith(".json"):
            continue
        code = file[:-5]
        path = os.path.join(strings_dir, file)
        try:
            with open(path, encoding="utf-8") as f:
                voices = json.load(f)["tables"]["Voices"]
        except (OSError, ValueError, KeyError, TypeError) as e:
            fail(f"{path}: no readable \"Voices\" table ({e})")
        if not isinstance(voices, dict):
            fail(f"{path}: the \"Voices\" table is not an object")
        if not NAME.match(code):
            fail(f"{path}: the file name is not a language code")
        os.makedirs(os.path.join(out_dir, code), exist_ok=True)
        for name, sentence in voices.items():
            # Names become file names: keep them plain.
            if not NAME.match(name) or not isinstance(sentence, str) or not sentence.strip():
                fail(f"{path}: Voices: {name!r}: needs a plain name and a sentence")
            # Pico reads markup in its text: a sentence must not bring its own.
            if "<" in sentence or ">" in sentence:
                fail(f"{path}: Voices: {name!r}: '<' and '>' are not allowed in a sentence")
            jobs.append((code, name, sentence))
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        futures = [pool.submit(speak, code, name, sentence, out_dir, pico) for code, name, sentence in jobs]
        for future in futures:
            try:
                future.result()
            except subprocess.CalledProcessError as e:
                for f in futures:
                    f.cancel()
                fail(f"{' '.join(e.cmd)}: {(e.stderr or b'').decode(errors='replace').strip()}")
            except RuntimeError as e:
                for f in futures:
                    f.cancel()
                fail(str(e))
    with open(stamp, "w") as f:
        f.write(f"{len(jobs)} voices\n")
    codes = sorted({code for code, _, _ in jobs})
    by_pico = [c for c in codes if pico and c in PICO_VOICES]
    by_espeak = [c for c in codes if c not in by_pico]
    print(f"make_voices: {len(jobs)} clips in {out_dir}")
    if not pico:
        print("make_voices: SVOX Pico was not found: every language speaks with espeak-ng "
              "(scripts/install-deps.sh fetches Pico)")
    else:
        print(f"make_voices: SVOX Pico speaks {' '.join(by_pico) or 'none'}; espeak-ng {' '.join(by_espeak) or 'none'}")


if __name__ == "__main__":
    main()
