#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Vistamat need.
# Safe to run again: it installs only what is missing and says what that is.
set -euo pipefail

packages=(
  cmake g++ ninja-build pkg-config
  qt6-base-dev libgl-dev libtiff-dev libwebp-dev fonts-dejavu-core qt6-image-formats-plugins
  qt6-translations-l10n fonts-liberation fonts-liberation2
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool xclip xauth imagemagick libxdamage-dev libxtst-dev
  qt6-wayland weston dpkg-dev file
  clang libclang-rt-dev
  clang-format
  desktop-file-utils
  poppler-utils
  gnumeric locales
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: every package is already installed"
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
echo "install-deps: done"
