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
  sway xwayland grim wtype libwayland-dev
  locales dbus at-spi2-core python3-gi gir1.2-atspi-2.0
)

packages=("${run_packages[@]}")
[ "${1:-run}" = test ] && packages+=("${test_packages[@]}")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests run the program in German and Russian: their locales are generated once, listed in
# /etc/locale.gen so that a later locale-gen keeps them.
if [ "${1:-run}" = test ]; then
  new_locales=()
  for l in de_DE ru_RU; do
    locale -a 2>/dev/null | grep -x "$l.utf8" >/dev/null || new_locales+=("$l")
  done
  if [ ${#new_locales[@]} -gt 0 ]; then
    echo "Generating locales: ${new_locales[*]}"
    for l in "${new_locales[@]}"; do
      $sudo sed -i "s/^# *\($l\.UTF-8 UTF-8\)\$/\1/" /etc/locale.gen
      grep -qx "$l.UTF-8 UTF-8" /etc/locale.gen ||
        echo "$l.UTF-8 UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
    done
    $sudo locale-gen --keep-existing
  fi
fi
