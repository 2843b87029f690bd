#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and play, and only those missing.
set -euo pipefail

packages=(
  g++ cmake make pkg-config clang-format python3
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  libvorbis-dev nettle-dev libpugixml-dev nlohmann-json3-dev zlib1g-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth  # `make bench` measures the window under a virtual display
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
