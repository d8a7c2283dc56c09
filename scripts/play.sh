#!/usr/bin/env bash
# Installs what is missing, builds Mossaria and plays it: in a window when there is a display, otherwise
# headless, showing the game at work and where its screenshots went.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${MOSSARIA_PLAY_BUILD:-build/release}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DMOSSARIA_TESTS=OFF -DMOSSARIA_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target mossaria
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/mossaria" "$@"
fi
echo "No display here: running Mossaria headless instead."
echo "To play in a window, run this on a desktop, or: xvfb-run -a -s '-screen 0 1280x800x24' $build/mossaria"
out=out/screens
rm -rf "$out"
mkdir -p "$out"
# The robot child opens every game through the menus and plays those it can win, with a screenshot of each
# screen it sees; a game it cannot win yet is reported, which is no failure of this script.
# Its own profile, so that a child's real progress is left alone.
status=0
"$build/mossaria" --headless --profile out/profile --autoplay all --shots "$out" "$@" || status=$?
if [ "$status" -gt 1 ]; then
  echo "the robot child could not run (exit $status)" >&2
  exit "$status"
fi
count=$(ls "$out"/*.png 2>/dev/null | wc -l)
if [ "$count" -gt 0 ]; then
  echo "$count screenshots of the screens the robot saw are in $out/ (in the order it saw them)"
else
  echo "(no screenshots were written)"
fi
