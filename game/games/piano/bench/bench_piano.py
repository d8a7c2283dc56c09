#!/usr/bin/env python3
"""The piano's busiest scene, measured: "PlayPianoMelody" playing Jingle Bells (24 notes, each lighting a shell
and sending a note flying) at 1280x800 on the software renderer with two rendering threads, then twenty rounds
of the longest tune against the memory of one round.

    bench_piano.py path/to/mossaria      (a release build gives the numbers that count)

Prints the frame times and peak memory; exits 1 when a frame median or 99th percentile reaches 33 ms or twenty
rounds end more than 10 % above one round's peak."""
import os
import re
import subprocess
import sys
import tempfile

FRAME_BUDGET_MS = 33.0
MEMORY_GROWTH = 1.10
TIMES = re.compile(r"stats: update ([\d.]+) ms median, ([\d.]+) ms p99; render ([\d.]+) ms median, ([\d.]+) ms p99")
PEAK = re.compile(r"stats: peak memory ([\d.]+) MiB")


def run(exe, games, profile):
    env = dict(os.environ, LP_NUM_THREADS="2", MOSSARIA_RENDER="software")
    done = subprocess.run([exe, "--headless", "--profile", profile, "--autoplay", ",".join(games), "--stats"],
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=env, timeout=3600)
    if done.returncode != 0:
        sys.exit(f"bench_piano: the robot did not win {games[0]}: {done.stdout[-2000:]}{done.stderr[-2000:]}")
    times, peak = TIMES.search(done.stdout), PEAK.search(done.stdout)
    if not times or not peak:
        sys.exit(f"bench_piano: no stats in {done.stdout[-2000:]}")
    return [float(v) for v in times.groups()], float(peak.group(1))


def main(exe):
    failed = False
    with tempfile.TemporaryDirectory() as tmp:
        (update_med, update_p99, render_med, render_p99), _ = run(exe, ["PlayPianoMelody7"], os.path.join(tmp, "a"))
        # A frame is its update and its drawing; their percentiles add up to at most the frame's.
        median, p99 = update_med + render_med, update_p99 + render_p99
        print(f"bench_piano: PlayPianoMelody 1280x800 software, 2 threads: frame {median:.2f} ms median, "
              f"{p99:.2f} ms p99 (update {update_med:.2f}/{update_p99:.2f}, render {render_med:.2f}/{render_p99:.2f})")
        failed |= median >= FRAME_BUDGET_MS or p99 >= FRAME_BUDGET_MS
        _, one = run(exe, ["PlayPianoMelody3"], os.path.join(tmp, "b"))
        _, twenty = run(exe, ["PlayPianoMelody3"] * 20, os.path.join(tmp, "c"))
        print(f"bench_piano: peak memory {one:.1f} MiB after 1 round of PlayPianoMelody3, {twenty:.1f} MiB after 20 "
              f"({twenty / one * 100 - 100:+.1f} %)")
        failed |= twenty > one * MEMORY_GROWTH
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
