#!/usr/bin/env bash
# The program under a real window manager (openbox on its own Xvfb screen of 1280x1024):
# the main window stands centred on the screen and 含义, 说明 and the About window centred
# over the main window, all with their frames included, as the window manager draws them.
# Each window has the type it tells the window manager: the About window is the one utility
# window; the others are normal windows that no other window owns (no WM_TRANSIENT_FOR).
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

# type_of <window>: the first window type it announces, without its _NET_WM_WINDOW_TYPE_.
type_of() {
  LC_ALL=C.UTF-8 command xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null |
    sed -n 's/.*= _NET_WM_WINDOW_TYPE_\([A-Z_]*\).*/\1/p'
}

# The windows, one row each: the title, the centre of the button that opens it in the main
# window's client area (none for the main window itself), its window type, and whether
# another window may own it.
windows=(
  "Corvantis|-|NORMAL|no"
  "含义|902,484|NORMAL|no"
  "说明|902,524|NORMAL|no"
  "关于 Corvantis|902,564|UTILITY|yes"
)
status=0
for row in "${windows[@]}"; do
  IFS='|' read -r title button type owned <<<"$row"
  if [ "$button" != - ]; then
    IFS=, read -r bx by <<<"$button"
    xdotool mousemove $((client_x + bx)) $((client_y + by)) click 1
  fi
  window=$(window_titled "$title") || true
  [ -n "$window" ] || { cat "$scratch/app.log" >&2; echo "FAIL: no window titled $title" >&2; exit 1; }
  if [ "$button" = - ]; then
    centre=(1280 1024) over="the 1280x1024 screen"
  else
    centre=($((2 * mx + mw)) $((2 * my + mh))) over="the main window's frame"
  fi
  if frame=$(wait_centred "$window" "${centre[@]}"); then
    echo "$title: frame (x y w h) $frame, centred over $over"
  else
    echo "FAIL: $title: frame (x y w h) '$frame' is not centred over $over" >&2
    status=1
  fi
  if [ "$button" = - ]; then
    read -r mx my mw mh <<<"$(frame_of "$window")"
    read -r client_x client_y _ _ <<<"$(client_of "$window")"
  fi
  got=$(type_of "$window")
  [ "$got" = "$type" ] || { echo "FAIL: $title: window type '$got', not $type" >&2; status=1; }
  if [ "$owned" = no ] &&
    LC_ALL=C.UTF-8 command xprop -id "$window" WM_TRANSIENT_FOR | grep -q 'window id'; then
    echo "FAIL: $title: owned by another window (WM_TRANSIENT_FOR)" >&2
    status=1
  fi
done
exit $status
