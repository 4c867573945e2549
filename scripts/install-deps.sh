#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test Corvantis, and the locales the
# window tests run under. Safe to run again: it only installs what is missing.
set -euo pipefail
# Once per run of the test command, which sets this after its first call.
[ "${CORVANTIS_DEPS_INSTALLED:-}" = 1 ] && exit 0

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libgl-dev
  libgif-dev libjpeg62-turbo-dev icoutils fonts-dejavu-core
  fonts-arphic-ukai fonts-arphic-uming fonts-noto-cjk
  xvfb xdotool openbox
  desktop-file-utils appstream appstream-compose dpkg-dev file lintian
  at-spi2-core dbus-daemon dbus-bin python3-pyatspi python3-pil python3-xlib python3-psutil
  locales
  orca speech-dispatcher speech-dispatcher-espeak-ng
)
# The window tests run again under these, and the Windows tests under the Chinese one (its
# code page is the one the program's users have); a minimal system has none of them.
locales=(zh_CN zh_TW ja_JP en_US)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

for l in "${locales[@]}"; do
  locale -a | grep -qx "$l.utf8" || $sudo localedef -i "$l" -f UTF-8 "$l.UTF-8"
done
