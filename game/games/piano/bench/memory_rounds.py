#!/usr/bin/env python3
"""Twenty rounds of the piano's longest tune ("PlayPianoMelody3", La Perdrix) against the memory of one round, on
the software renderer with two rendering threads. (The busiest scene's frame times: the bench_piano benchmark, PianoBench.cpp.)

    memory_rounds.py path/to/mossaria     (a release build gives the numbers that count)

Prints the peak memory of each run; exits 1 when twenty rounds end more than 10 % above one round's peak."""
import os
import subprocess
import sys
import tempfile

MEMORY_GROWTH = 1.10


ENV = dict(os.environ, LP_NUM_THREADS="2", MOSSARIA_RENDER="software")


def peak_memory(exe, games, profile):
    """The robot wins `games` in one run; the run's peak resident memory in MiB."""
    proc = subprocess.Popen([exe, "--headless", "--profile", profile, "--autoplay", ",".join(games)],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=ENV)
    out = proc.stdout.read()
    _, status, usage = os.wait4(proc.pid, 0)
    if status != 0:
        sys.exit(f"memory_rounds: the robot did not win {games[0]}: {out[-2000:]}")
    return usage.ru_maxrss / 1024.0


def main(exe):
    failed = False
    with tempfile.TemporaryDirectory() as tmp:
        one = peak_memory(exe, ["PlayPianoMelody3"], os.path.join(tmp, "b"))
        twenty = peak_memory(exe, ["PlayPianoMelody3"] * 20, os.path.join(tmp, "c"))
        print(f"memory_rounds: peak memory {one:.1f} MiB after 1 round of PlayPianoMelody3, {twenty:.1f} MiB after 20 "
              f"({twenty / one * 100 - 100:+.1f} %)")
        failed |= twenty > one * MEMORY_GROWTH
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
