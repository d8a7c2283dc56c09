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
mkdir -p "$out"
# The robot child plays every game it knows; until it knows one, the start-up runs for ten seconds.
"$build/mossaria" --headless --seconds 10 --screenshot "$out/start.png" "$@"

ls "$out"/*.png 2>/dev/null | sed 's/^/screenshot: /' || echo "(no screenshots were written)"
