#!/usr/bin/env python3
"""Crash test of the stored progress: play, kill the game with SIGKILL at a random moment, start it again.

After every kill the preference file must still be readable (never moved aside as damaged) and no game's
success count may be lower than the highest seen before. The player is the robot child (--autoplay solved: every game it can win) or the
monkey (--monkey); at the end one normal start must read the profile without complaint.

    python3 tests/crash/kill_loop.py build/asan/mossaria --kills 200 --player monkey
"""
import argparse
import json
import os
import random
import signal
import subprocess
import sys
import tempfile
import time

PREFERENCE_FILE = "preferences.json"


def read_counts(profile):
    """The success counts of the preference file, or None when there is no file yet. Raises on damage."""
    path = os.path.join(profile, PREFERENCE_FILE)
    if not os.path.exists(path):
        return None
    with open(path, "rb") as f:
        data = json.loads(f.read().decode("utf-8"))
    if data.get("format") != "mossaria-preferences" or not isinstance(data.get("entries"), list):
        raise ValueError("not a preference file: %r" % list(data)[:5])
    counts = {}
    for entry in data["entries"]:
        if entry["key"].endswith("-successes"):
            counts[entry["key"]] = entry["value"]
    return counts


def command(binary, profile, cloud, player, seed):
    # The photo demo writes pictures: into the run's own folder, never the player's.
    gallery = os.path.join(os.path.dirname(cloud), "gallery")
    base = [binary, "--headless", "--profile", profile, "--cloud", cloud, "--gallery", gallery, "--seed", str(seed)]
    if player == "autoplay":
        return base + ["--autoplay", "solved"]
    return base + ["--monkey", "100000000"]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("binary")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--player", choices=["monkey", "autoplay"], default="monkey")
    parser.add_argument("--seed", type=int, default=None, help="seed of the kill times and of each run")
    parser.add_argument("--min-seconds", type=float, default=0.2)
    parser.add_argument("--max-seconds", type=float, default=4.0)
    parser.add_argument("--profile", default=None, help="profile folder (a fresh temporary one by default)")
    args = parser.parse_args()

    seed = args.seed if args.seed is not None else random.randrange(1 << 31)
    rng = random.Random(seed)
    work = tempfile.mkdtemp(prefix="mossaria-kill-")
    profile = args.profile or os.path.join(work, "profile")
    cloud = os.path.join(work, "cloud")
    os.makedirs(cloud, exist_ok=True)
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="offscreen")
    print("kill_loop: seed %d, %d kills, player %s, profile %s" % (seed, args.kills, args.player, profile))

    best = {}
    files_seen = 0
    for kill in range(1, args.kills + 1):
        run_seed = rng.randrange(1 << 31)
        with open(os.path.join(work, "run.log"), "wb") as log:
            game = subprocess.Popen(command(args.binary, profile, cloud, args.player, run_seed), stdout=log,
                                    stderr=subprocess.STDOUT, env=env)
            time.sleep(rng.uniform(args.min_seconds, args.max_seconds))
            ended_early = game.poll() is not None
            if not ended_early:
                game.send_signal(signal.SIGKILL)
            game.wait()
        with open(os.path.join(work, "run.log"), "rb") as f:
            output = f.read().decode("utf-8", "replace")
        if ended_early and args.player == "monkey":
            print("kill_loop: FAILED: the game ended by itself before kill %d (exit %d, seed %d):\n%s"
                  % (kill, game.returncode, run_seed, output[-3000:]))
            return 1
        if "damaged" in output:
            print("kill_loop: FAILED: after kill %d the start found a damaged file:\n%s" % (kill - 1, output[-3000:]))
            return 1
        damaged = [n for n in os.listdir(profile) if ".damaged-" in n] if os.path.isdir(profile) else []
        if damaged:
            print("kill_loop: FAILED: the preference file was found damaged and moved aside: %s" % damaged)
            return 1
        try:
            counts = read_counts(profile)
        except (ValueError, KeyError, TypeError, UnicodeDecodeError) as e:
            print("kill_loop: FAILED: after kill %d the preference file cannot be read: %s" % (kill, e))
            return 1
        if counts is not None:
            files_seen += 1
            for key, value in counts.items():
                if value < best.get(key, 0):
                    print("kill_loop: FAILED: after kill %d %s went down from %d to %d"
                          % (kill, key, best[key], value))
                    return 1
                best[key] = max(best.get(key, 0), value)
        if kill % 20 == 0:
            print("kill_loop: %d kills, preference file read %d times, %d games with successes (%d in all)"
                  % (kill, files_seen, sum(1 for v in best.values() if v > 0), sum(best.values())))
            sys.stdout.flush()

    # One clean start over what the kills left.
    final = subprocess.run([args.binary, "--headless", "--profile", profile, "--cloud", cloud, "--seconds", "2"],
                           capture_output=True, text=True, env=env, timeout=300)
    if final.returncode != 0 or "damaged" in final.stderr:
        print("kill_loop: FAILED: the last start did not read the profile cleanly:\n%s" % final.stderr[-3000:])
        return 1
    print("kill_loop: survived %d kills; preference file read %d times; %d success counts, none went down"
          % (args.kills, files_seen, len(best)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
