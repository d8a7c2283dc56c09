#!/usr/bin/env bash
# Builds the Debian package (mossaria_<version>_<arch>.deb) from a release build, checks it with lintian, and
# proves it runs from where it installs: unpacked into a scratch root, its own mossaria wins a game there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${MOSSARIA_PACKAGE_BUILD:-build/package}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DMOSSARIA_TESTS=OFF -DMOSSARIA_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/mossaria_*.deb | head -1)
echo "package: $deb"
dpkg-deb --field "$deb" Package Version Architecture Depends
# Errors fail; warnings are printed for the next developer.
lintian --no-tag-display-limit "$deb" | tee "$build/lintian.txt" || true
if grep -q '^E:' "$build/lintian.txt"; then
  echo "lintian reports errors" >&2
  exit 1
fi
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
env -u MOSSARIA_ASSETS -u MOSSARIA_GENERATED SDL_AUDIODRIVER=dummy \
  "$root/usr/bin/mossaria" --headless --profile "$root/profile" --autoplay TheRightShape
