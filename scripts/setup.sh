#!/usr/bin/env bash
# Installs every Debian 12 package that building, testing and running Zandrel needs.
# Safe to run again: it does nothing when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache lld
  qt6-base-dev libpulse-dev libxcb1-dev libgl-dev qt6-svg-dev
  libqt6sql6-sqlite qt6-charts-dev libqt6opengl6-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang clang-format libclang-rt-14-dev llvm
  fonts-liberation fonts-dejavu-core
  xvfb xauth
  desktop-file-utils appstream dpkg-dev file
  pulseaudio pulseaudio-utils xdotool openbox wmctrl
  weston qt6-wayland
  dbus at-spi2-core python3-pyatspi orca speech-dispatcher
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi

echo "Installing: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
