#!/usr/bin/env bash
# The known case as a speech-only screen-reader user does it: the built program on its own
# Xvfb screen with openbox, a private session bus (dbus-run-session) and accessibility bus,
# speech-dispatcher with espeak-ng writing to libao's null device, and Debian's Orca with a
# settings folder of its own; orca_e2e.py drives Orca with its own key commands (XTEST)
# and reads what it spoke from its debug log.
# Usage: orca_e2e.sh <corvantis executable>
# Exits 77 (skipped) when a tool is missing, unless CI is set: then that fails.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher

if [ "${1:-}" = --inside ]; then
  # On the private session bus: the accessibility bus, the program, Orca, the driver.
  shift
  program=$1 scratch=$2
  source "$here/../support/a11ybus.sh"
  start_a11y_bus "$scratch" || { echo "FAIL: the accessibility bus did not start" >&2; exit 1; }
  /usr/bin/python3 "$here/orca_lines.py" "$scratch/orca.log" --user-prefs="$scratch/orca" \
    --replace >"$scratch/orca.out" 2>&1 &
  # The program comes once Orca listens, so that Orca hears its window open.
  for _ in $(seq 300); do
    grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$scratch/orca.log" 2>/dev/null && break
    sleep 0.1
  done
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$scratch/app.log" 2>&1 &
  status=0
  timeout 200 /usr/bin/python3 "$here/orca_e2e.py" "$scratch/orca.log" || status=$?
  exit "$status"
fi

missing=()
for tool in Xvfb openbox dbus-run-session dbus-send xdotool "$launcher" /usr/bin/orca \
  /usr/bin/speech-dispatcher /usr/lib/speech-dispatcher-modules/sd_espeak-ng /usr/bin/python3; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi)
if [ ${#missing[@]} -gt 0 ]; then
  echo "not installed: ${missing[*]}; the Orca test needs Xvfb, openbox, dbus, xdotool," \
    "at-spi2-core, orca, speech-dispatcher-espeak-ng and python3-pyatspi" >&2
  [ -n "${CI:-}" ] && exit 1
  exit 77
fi

scratch=$(mktemp -d)
# Everything this script starts runs in its own process group, ended as one; the
# speech server, which the speech client spawns as a daemon, has the scratch folder's
# socket on its command line.
set -m
cleanup() {
  [ -n "${inside_pid:-}" ] && kill -- -"$inside_pid" 2>/dev/null
  [ -n "${openbox_pid:-}" ] && kill "$openbox_pid" 2>/dev/null
  pkill -f -- "$scratch/" 2>/dev/null
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  # CORVANTIS_KEEP_ORCA_LOG names a file to keep Orca's whole debug log in.
  [ -n "${CORVANTIS_KEEP_ORCA_LOG:-}" ] && cp "$scratch/orca.log" "$CORVANTIS_KEEP_ORCA_LOG"
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  for log in "$scratch"/*.log "$scratch"/*.out; do
    [ -s "$log" ] && [ "$(basename "$log")" != orca.log ] &&
      { echo "--- $(basename "$log")" >&2; tail -n 40 "$log" >&2; }
  done
  [ -s "$scratch/orca.log" ] && { echo "--- spoken" >&2; grep 'SPEECH OUTPUT' "$scratch/orca.log" >&2; }
  exit 1
}

source "$here/../support/xvfb.sh"
start_xvfb "$scratch" || fail "no Xvfb"
openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
openbox_pid=$!
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR AT_SPI_BUS_ADDRESS
# Orca's own settings and the speech server's, in the scratch folder: espeak-ng through
# libao's null driver, since a test machine has no sound.
export LC_ALL=C.UTF-8 HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch" \
  XDG_CONFIG_HOME="$scratch/home/.config" XDG_CACHE_HOME="$scratch/home/.cache"
mkdir -p "$scratch/orca" "$XDG_CONFIG_HOME/speech-dispatcher"
printf '%s\n' 'AudioOutputMethod "libao"' \
  'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"' 'DefaultModule espeak-ng' \
  >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
echo default_driver=null >"$HOME/.libao"

dbus-run-session -- bash "$0" --inside "$program" "$scratch" &
inside_pid=$!
wait "$inside_pid" || fail "the screen reader's road did not complete"
echo "PASS: the known case with Orca's own commands, every step heard"
