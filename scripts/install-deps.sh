#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test Corvantis.
# Safe to run again: it only installs what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libgl-dev
  libgif-dev libjpeg62-turbo-dev icoutils fonts-dejavu-core
  fonts-arphic-ukai fonts-arphic-uming fonts-noto-cjk
  xvfb xdotool x11-apps x11-utils imagemagick openbox
  desktop-file-utils appstream appstream-compose dpkg-dev file
  at-spi2-core dbus-daemon dbus-bin python3-pyatspi
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
