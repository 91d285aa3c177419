#!/usr/bin/env bash
# Installs the Debian packages Parlio needs: "run" for building and running it, "test" for the
# tests as well. Only what is missing is installed, as root or through sudo.
set -euo pipefail

run_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev libpulse-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra fonts-ebgaramond
  xdg-utils
  qt6-wayland libxcb1-dev
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth openbox tint2 xdotool xclip x11-utils imagemagick libx11-dev
  pulseaudio pulseaudio-utils python3
  clang-14 libclang-rt-14-dev
  desktop-file-utils appstream
  qt6-svg-dev
  sway grim
)

packages=("${run_packages[@]}")
[ "${1:-run}" = test ] && packages+=("${test_packages[@]}")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
