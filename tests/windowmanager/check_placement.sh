#!/usr/bin/env bash
# The program under a real window manager (openbox on its own Xvfb screen of 1280x1024):
# the main window stands centred on the screen and the About window centred over the main
# window, both with their frames included, as the window manager draws them.
# Usage: check_placement.sh <corvantis executable>
set -euo pipefail
program=$1

for tool in Xvfb openbox xdotool xwininfo xprop; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done

scratch=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

source "$(dirname "$0")/../support/xvfb.sh"
source "$(dirname "$0")/../support/xwindow.sh"
start_xvfb "$scratch" || { echo "FAIL: no Xvfb" >&2; exit 1; }
pids+=("$xvfb_pid")
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR

start_openbox "$scratch"
pids+=("$wm_pid")

"$program" >"$scratch/app.log" 2>&1 &
pids+=($!)

# "x y width height" of the frame around window $1: its client area grown by the
# extents the window manager announces; empty until it has announced them.
frame_of() {
  local extents left right top bottom x y w h
  extents=$(extents_of "$1")
  [ -n "$extents" ] || return 0
  read -r left right top bottom <<<"$extents"
  read -r x y w h <<<"$(client_of "$1")"
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

# Waits up to 10 s for the frame of window $1 to have its centre within 1 pixel of
# ($2, $3) (in half pixels: doubled coordinates); prints the last frame seen.
wait_centred() {
  local window=$1 cx2=$2 cy2=$3 frame x y w h
  for _ in $(seq 100); do
    frame=$(frame_of "$window")
    if [ -n "$frame" ]; then
      read -r x y w h <<<"$frame"
      local dx=$((2 * x + w - cx2)) dy=$((2 * y + h - cy2))
      if [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]; then
        echo "$frame"
        return 0
      fi
    fi
    sleep 0.1
  done
  echo "$frame"
  return 1
}

status=0
main=$(window_titled Corvantis) || true
[ -n "$main" ] || { cat "$scratch/app.log" >&2; echo "FAIL: no main window" >&2; exit 1; }
if frame=$(wait_centred "$main" 1280 1024); then
  echo "main window frame (x y w h): $frame, centred on the 1280x1024 screen"
else
  echo "FAIL: main window frame (x y w h) '$frame' is not centred on the 1280x1024 screen" >&2
  status=1
fi
read -r mx my mw mh <<<"$(frame_of "$main")"

# 关于 (CmdCopyright) sits at client (830, 544), 145 x 41.
read -r client_x client_y _ _ <<<"$(client_of "$main")"
xdotool mousemove $((client_x + 902)) $((client_y + 564)) click 1
about=$(window_titled '关于 Corvantis') || true
[ -n "$about" ] || { cat "$scratch/app.log" >&2; echo "FAIL: no About window" >&2; exit 1; }
if frame=$(wait_centred "$about" $((2 * mx + mw)) $((2 * my + mh))); then
  echo "About window frame (x y w h): $frame, centred over the main window's frame"
else
  echo "FAIL: About window frame (x y w h) '$frame' is not centred over the main" \
    "window's frame ($mx $my $mw $mh)" >&2
  status=1
fi
exit $status
