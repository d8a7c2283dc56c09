#!/usr/bin/env python3
"""The mix as a child hears it, from the outside.

    audio_mix.py MOSSARIA

1. A capture of a won shape game and its congratulations (SDL's disk driver, the game keeping pace with it):
   no sample reaches full scale, where the win effect, the congratulations voice and the music sum.
2. The music's level while the welcome voice speaks is lower than once it has finished (the drive protocol's
   "audio" answer gives what is heard)."""
import array
import json
import math
import os
import statistics
import subprocess
import sys
import tempfile

FULL_SCALE = 1.0 - 1.0 / 32768  # at or past this a 16-bit device plays its largest sample: clipped


def capture_of_a_won_game(exe, tmp):
    raw = os.path.join(tmp, "mix.raw")
    done = subprocess.run([exe, "--headless", "--profile", os.path.join(tmp, "capture-profile"), "--audio-capture",
                           raw, "--autoplay", "TheRightShape"], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          text=True, timeout=900)
    assert done.returncode == 0 and " won in " in done.stdout, f"exit {done.returncode}: {done.stdout}\n{done.stderr[-3000:]}"
    samples = array.array("f")
    with open(raw, "rb") as f:
        samples.frombytes(f.read())
    assert len(samples) > 44100 * 2 * 5, f"only {len(samples)} samples captured"
    peak = max(abs(s) for s in samples)
    clipped = sum(1 for s in samples if abs(s) >= FULL_SCALE)
    seconds = len(samples) / 2 / 44100
    print(f"capture: {seconds:.1f} s of a won TheRightShape, peak {20 * math.log10(peak):.2f} dBFS, "
          f"{clipped} samples at full scale")
    assert clipped == 0, f"{clipped} samples at full scale"
    assert peak > 0.1, f"the capture is nearly silent (peak {peak})"


def music_under_the_welcome_voice(exe, tmp):
    commands = [{"do": "until", "scene": "MainMenu", "timeout": 30}, {"do": "audio"}]
    commands += [{"do": "advance", "seconds": 0.5}, {"do": "audio"}] * 24
    commands += [{"do": "quit"}]
    done = subprocess.run([exe, "--headless", "--profile", os.path.join(tmp, "drive-profile"), "--drive"],
                          input="".join(json.dumps(c) + "\n" for c in commands), stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, text=True, timeout=300)
    assert done.returncode == 0, done.stderr[-3000:]
    under, alone = [], []
    for line in done.stdout.splitlines():
        answer = json.loads(line)
        playing = answer.get("playing")
        if playing is None:
            continue
        music = [p["volume"] for p in playing if p["type"] == "Music"]
        voice = any(p["type"] == "Voice" for p in playing)
        if music:
            (under if voice else alone).append(music[0])
    assert under and alone, f"no music heard both with and without a voice: {under} {alone}"
    # Half a second apart, most answers fall outside the music's steps down and back up.
    under, alone = statistics.median(under), statistics.median(alone)
    print(f"music: {under:.3f} under a voice, {alone:.3f} without ({20 * math.log10(under / alone):.1f} dB)")
    assert under < alone * 0.8, (under, alone)


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as tmp:
        music_under_the_welcome_voice(sys.argv[1], tmp)
        capture_of_a_won_game(sys.argv[1], tmp)
