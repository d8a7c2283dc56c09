#!/usr/bin/env python3
"""The piano's busiest scene, measured: "PlayPianoMelody" playing Jingle Bells (24 notes, each lighting a shell
and sending a note flying) at 1280x800 on the software renderer with two rendering threads, then twenty rounds
of the longest tune against the memory of one round.

    bench_piano.py path/to/mossaria      (a release build gives the numbers that count)

Prints the frame times and peak memory; exits 1 when a frame median or 99th percentile reaches 33 ms or twenty
rounds end more than 10 % above one round's peak."""
import json
import os
import subprocess
import sys
import tempfile
import time

FRAME_BUDGET_MS = 33.0
MEMORY_GROWTH = 1.10


ENV = dict(os.environ, LP_NUM_THREADS="2", MOSSARIA_RENDER="software")


def frame_times(exe, profile, frames=900):
    """Wall time of each frame in the scene alone (start-up excluded), one driver step a frame: Jingle Bells
    played on the shells with its notes flying, then the child's turn. Each includes the driver's own round
    trip, so the numbers are an upper bound."""
    proc = subprocess.Popen([exe, "--headless", "--drive", "--start", "PlayPianoMelody7", "--profile", profile],
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, env=ENV)

    def ask(**command):
        proc.stdin.write(json.dumps(command) + "\n")
        proc.stdin.flush()
        answer = json.loads(proc.stdout.readline() or "{}")
        if not answer.get("ok"):
            sys.exit(f"bench_piano: {command} failed: {answer}")
        return answer

    ask(do="until", scene="PlayPianoMelody", timeout=30)
    ask(do="advance", seconds=0.5)  # its first frames draw each sprite once
    times = []
    for _ in range(frames):
        start = time.perf_counter()
        ask(do="advance", frames=1)
        times.append((time.perf_counter() - start) * 1000)
    ask(do="quit")
    proc.wait(timeout=30)
    times.sort()
    return times[len(times) // 2], times[min(len(times) - 1, round(0.99 * (len(times) - 1)))]


def peak_memory(exe, games, profile):
    """The robot wins `games` in one run; the run's peak resident memory in MiB."""
    proc = subprocess.Popen([exe, "--headless", "--profile", profile, "--autoplay", ",".join(games)],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=ENV)
    out = proc.stdout.read()
    _, status, usage = os.wait4(proc.pid, 0)
    if status != 0:
        sys.exit(f"bench_piano: the robot did not win {games[0]}: {out[-2000:]}")
    return usage.ru_maxrss / 1024.0


def main(exe):
    failed = False
    with tempfile.TemporaryDirectory() as tmp:
        median, p99 = frame_times(exe, os.path.join(tmp, "a"))
        print(f"bench_piano: PlayPianoMelody 1280x800 software renderer, 2 threads: frame {median:.2f} ms median, "
              f"{p99:.2f} ms p99")
        failed |= median >= FRAME_BUDGET_MS or p99 >= FRAME_BUDGET_MS
        one = peak_memory(exe, ["PlayPianoMelody3"], os.path.join(tmp, "b"))
        twenty = peak_memory(exe, ["PlayPianoMelody3"] * 20, os.path.join(tmp, "c"))
        print(f"bench_piano: peak memory {one:.1f} MiB after 1 round of PlayPianoMelody3, {twenty:.1f} MiB after 20 "
              f"({twenty / one * 100 - 100:+.1f} %)")
        failed |= twenty > one * MEMORY_GROWTH
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
