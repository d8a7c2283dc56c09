#!/usr/bin/env bash
# Installs the Debian packages Mossaria builds, plays and tests with.
# Idempotent: apt-get runs only when something is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git python3 zlib1g-dev
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  librsvg2-common librsvg2-bin
  libbox2d-dev nlohmann-json3-dev
  espeak-ng sox libsox-fmt-all
  fonts-comfortaa
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libegl1 libgl1-mesa-dri libgles2
  xvfb xauth xdotool libxtst6
  desktop-file-utils appstream lintian dpkg-dev
  clang libclang-rt-14-dev clang-format
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
