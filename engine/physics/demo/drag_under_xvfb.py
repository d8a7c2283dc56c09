#!/usr/bin/env python3
"""Runs the drag demo under Xvfb and drags the box onto the goal and off again with the X pointer (XTest),
so the events travel the whole way a real mouse's do: X server, SDL, the input system, physics.

    drag_under_xvfb.py BUILD_DIR/engine/physics/physics_drag_demo [SHOTS_DIR]

Needs xvfb-run and libXtst (present with Xvfb). Prints the demo's output; exits non-zero unless the goal lit
up while the box was on it and went dark after it left.
"""
import ctypes
import os
import subprocess
import sys
import time

def drag(points, hold):
    x11 = ctypes.CDLL("libX11.so.6")
    xtst = ctypes.CDLL("libXtst.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("no X display")
    display = ctypes.c_void_p(display)

    def move(x, y):
        xtst.XTestFakeMotionEvent(display, -1, int(x), int(y), 0)
        x11.XFlush(display)

    def button(down):
        xtst.XTestFakeButtonEvent(display, 1, 1 if down else 0, 0)
        x11.XFlush(display)

    move(*points[0])
    time.sleep(0.3)
    button(True)
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        for i in range(1, 21):
            move(x0 + (x1 - x0) * i / 20, y0 + (y1 - y0) * i / 20)
            time.sleep(0.02)
        time.sleep(hold)
    button(False)
    x11.XCloseDisplay(display)

def main():
    if len(sys.argv) > 1 and sys.argv[1] == "--inside":
        # Run inside xvfb-run: start the demo, wait for its window, drag.
        demo, shots = sys.argv[2], sys.argv[3]
        proc = subprocess.Popen([demo, "--seconds", "6", "--shots", shots], stdout=subprocess.PIPE, text=True)
        time.sleep(1.5)
        # The 1280 x 800 window fills the 1280 x 800 screen: the box sits at (400, 400), the goal at (800, 400).
        drag([(400, 400), (800, 400), (1150, 700)], hold=1.0)
        out, _ = proc.communicate(timeout=30)
        print(out, end="")
        ok = proc.returncode == 0 and "goal lit" in out and out.rstrip().endswith("goal dark")
        sys.exit(0 if ok else 1)
    demo = os.path.abspath(sys.argv[1])
    shots = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else "drag-demo-shots")
    os.makedirs(shots, exist_ok=True)
    code = subprocess.call(["xvfb-run", "-a", "-s", "-screen 0 1280x800x24", sys.executable,
                            os.path.abspath(__file__), "--inside", demo, shots])
    print("screenshots in", shots)
    sys.exit(code)

if __name__ == "__main__":
    main()
