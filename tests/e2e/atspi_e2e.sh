#!/usr/bin/env bash
# The known case through the accessibility interface alone: the built program on its own
# Xvfb screen, with a private session bus and accessibility bus, driven by
# atspi_e2e.py through AT-SPI, with no pointer or key event.
# Usage: atspi_e2e.sh <corvantis executable>
# Exits 77 (skipped) when a tool is missing, unless CI is set: then that fails.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher

if [ "$program" = --inside ]; then
  # On the private session bus of dbus-run-session: the accessibility bus, the program and
  # the driver; what this part started ends with it.
  program=$2 scratch=$3
  trap 'kill $(jobs -p) 2>/dev/null' EXIT
  source "$here/../support/a11ybus.sh"
  start_a11y_bus "$scratch" || { echo "FAIL: the accessibility bus did not start" >&2; exit 1; }
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$scratch/app.log" 2>&1 &
  timeout 100 /usr/bin/python3 "$here/atspi_e2e.py"
  exit
fi

missing=()
for tool in Xvfb dbus-run-session dbus-send "$launcher" /usr/bin/python3; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi)
if [ ${#missing[@]} -gt 0 ]; then
  echo "not installed: ${missing[*]}; the AT-SPI test needs Xvfb, dbus, at-spi2-core and python3-pyatspi" >&2
  [ -n "${CI:-}" ] && exit 1
  exit 77
fi

scratch=$(mktemp -d)
pids=()
# Every process this script started, and theirs (the accessibility bus and its registry
# daemon are started by the launcher and by bus activation), ended by process id.
descendants() {
  local child
  for child in $(ps -o pid= --ppid "$1" 2>/dev/null); do
    descendants "$child"
    echo "$child"
  done
}
cleanup() {
  local all=() pid
  for pid in "${pids[@]}"; do
    all+=($(descendants "$pid") "$pid")
  done
  for pid in "${all[@]}"; do kill "$pid" 2>/dev/null || true; done
  for _ in $(seq 50); do
    local alive=0
    for pid in "${all[@]}"; do kill -0 "$pid" 2>/dev/null && alive=1; done
    [ "$alive" -eq 0 ] && break
    sleep 0.1
  done
  for pid in "${all[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  for log in "$scratch"/*.log; do
    [ -s "$log" ] && { echo "--- $(basename "$log")" >&2; cat "$log" >&2; }
  done
  exit 1
}

source "$here/../support/xvfb.sh"
start_xvfb "$scratch" || fail "no Xvfb"
pids+=("$xvfb_pid")
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR AT_SPI_BUS_ADDRESS
export LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$scratch"

# A session bus of our own, for the rest of the road.
dbus-run-session -- bash "$0" --inside "$program" "$scratch" 2>"$scratch/dbus.log" &
pids+=($!)
wait "$!" || fail "the AT-SPI road did not complete"
echo "PASS: the known case through AT-SPI alone"
