#!/usr/bin/env bash
# Runs the widget demo in a window and works it with the mouse and keyboard:
#   xvfb-run -a -s "-screen 0 1280x720x24" engine/ui/demo/mouse_demo.sh BUILD_DIR [SCREENSHOT.png]
set -u
build=${1:-/work/main/build/ui}
out=${2:-/tmp/ui_demo_xvfb.png}
"$build/demo/ui_demo" --seconds 12 --screenshot $out > /tmp/ui_demo_xvfb.log 2>&1 &
pid=$!
sleep 2
win=$(xdotool search --name "Mossaria widgets" | head -1)
echo "window $win"
xdotool windowmove $win 0 0; sleep 0.5
# canvas units x 2/3 = window pixels (1280x720)
click() { xdotool mousemove --window $win $1 $2; sleep 0.2; xdotool click 1; sleep 0.3; }
click 213 233           # play button
click 213 233
click 1000 220          # Español
xdotool mousemove --window $win 667 380; sleep 0.2
xdotool mousedown 1; sleep 0.2
for x in 700 750 800 850; do xdotool mousemove --window $win $x 382; sleep 0.1; done
xdotool mouseup 1; sleep 0.3
# press on the button, slide off, release: no click
xdotool mousemove --window $win 213 233; xdotool mousedown 1; sleep 0.2
xdotool mousemove --window $win 700 600; sleep 0.2; xdotool mouseup 1; sleep 0.3
click 667 497           # focus the name field
xdotool type --delay 80 "Noah"; sleep 0.3
xdotool key Return; sleep 0.5
wait $pid
echo "exit $?"
