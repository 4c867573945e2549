#!/usr/bin/env bash
# The frames of the four windows under a real window manager (openbox on its own Xvfb screen
# of 1280x1024), read from outside with the X tools, for the main window, 含义, 说明 and
# 关于 in turn:
#   - the client area has its stated size, and the size hints fix it there (min = max);
#   - the window manager frames the window (a title bar) and offers no maximise or resize;
#     openbox offers minimise to every normal or dialog window whatever the program asks
#     (it ignores the Motif function hints for its buttons), so the program's own request
#     is read instead: its Motif hints ask for neither minimise nor maximise;
#   - the frame stands centred: the main window's on the screen, the others' over the main
#     window's frame;
#   - the title reads as stated, and only 关于 is left off the taskbar;
#   - a drag on the bottom-right corner of the frame changes nothing.
# Then the windows are closed through the window manager (Alt+F4), as a user closes them: the
# program runs on while any of its windows is open, 关于 included, and ends with the last.
# Usage: check_frames.sh <corvantis.exe | the portable zip | a Linux corvantis>
# A Windows program runs under Wine in a fresh prefix of its own. CORVANTIS_FRAME_SHOTS, when
# set, is a path prefix: a screenshot of the screen is kept as <prefix>-<window>.png once each
# window has opened.
set -uo pipefail
program=$1

for tool in Xvfb openbox xdotool xwininfo xprop; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done

scratch=$(mktemp -d)
pids=()
own_prefix=""
cleanup() {
  [ -n "$own_prefix" ] && WINEPREFIX=$own_prefix wineserver -k 2>/dev/null
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

# The X tools read and match titles as UTF-8, whatever locale the caller has.
x() { LC_ALL=C.UTF-8 "$@"; }

source "$(dirname "$0")/../support/xvfb.sh"
source "$(dirname "$0")/../support/xwindow.sh"
start_xvfb "$scratch" || { echo "FAIL: no Xvfb" >&2; exit 1; }
pids+=("$xvfb_pid")
unset QT_QPA_PLATFORM QT_QPA_FONTDIR WAYLAND_DISPLAY QT_SCALE_FACTOR

run=("$program")
case "$program" in
*.zip | *.exe)
  for tool in wine wineboot wineserver unzip; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
  done
  if [[ $program == *.zip ]]; then
    unzip -q "$program" -d "$scratch/unpacked" || { echo "FAIL: cannot unpack $program" >&2; exit 1; }
    program=$(find "$scratch/unpacked" -name corvantis.exe | head -n1)
    [ -n "$program" ] || { echo "FAIL: the zip holds no corvantis.exe" >&2; exit 1; }
  fi
  # A fresh prefix, without Mono or Gecko; the program finds its DLLs beside itself only.
  own_prefix=$scratch/prefix
  export WINEPREFIX=$own_prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  unset WINEPATH
  wineboot -i >/dev/null 2>&1 || { echo "FAIL: the Wine prefix did not boot" >&2; exit 1; }
  run=(wine "$program")
  ;;
esac

start_openbox "$scratch"
pids+=("$wm_pid")

"${run[@]}" >"$scratch/app.log" 2>&1 &
app_pid=$!
pids+=("$app_pid")

status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}

# "min_w min_h max_w max_h" from the size hints of window $1 (fields it lacks are "-").
size_hints_of() {
  x xprop -id "$1" WM_NORMAL_HINTS | awk '
    /program specified minimum size/ { min = $5 " " $7 }
    /program specified maximum size/ { max = $5 " " $7 }
    END { print (min ? min : "- -") " " (max ? max : "- -") }'
}

# The Motif function and decoration bits that window $1 asks for, as "functions decorations"
# (decimal), with MWM_FUNC_ALL / MWM_DECOR_ALL turned into the bits they stand for; "all all"
# when the window sets no Motif hints.
motif_of() {
  local hints flags functions decorations
  hints=$(x xprop -id "$1" _MOTIF_WM_HINTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
  [ -n "$hints" ] || { echo "126 126"; return; }
  IFS=, read -r flags functions decorations _ <<<"$hints"
  ((flags & 1)) || functions=0x3f
  ((flags & 2)) || decorations=0x7f
  ((functions & 1)) && functions=$((~functions & 0x3e))
  ((decorations & 1)) && decorations=$((~decorations & 0x7e))
  echo "$((functions)) $((decorations))"
}

# The main window's client area and frame, once known: 含义, 说明 and 关于 open from its
# buttons and stand centred over its frame.
main_client="" main_frame=""
declare -A window_of button_of # short name -> window id, and the button that opens it

# click_in_main <x,y>: a click at that point of the main window's client area.
click_in_main() {
  local mx my bx by
  read -r mx my _ _ <<<"$main_client"
  IFS=, read -r bx by <<<"$1"
  x xdotool mousemove $((mx + bx)) $((my + by)) sleep 0.2 click 1
}
# The windows, one row each: a short name, the title, the centre of the button that opens it
# in the main window's client area (none for the main window itself), the client size, where
# its frame is centred, and whether it has a taskbar button.
windows=(
  "main|Corvantis|-|987x599|screen|yes"
  "meaning|含义|902,484|600x626|main|yes"
  "notice|说明|902,524|500x426|main|yes"
  "about|关于 Corvantis|902,564|576x265|main|no"
)
for row in "${windows[@]}"; do
  IFS='|' read -r short title button size over taskbar <<<"$row"
  label=$title
  button_of[$short]=$button
  [ "$button" = - ] || click_in_main "$button"
  # Polled rather than --sync: a window that goes while xdotool looks at it ends a --sync
  # search with an X error, and Wine makes and drops a few at start.
  window=$(window_titled "$title" 600) || window=""
  if [ -z "$window" ]; then
    cat "$scratch/app.log" >&2
    fail "no window titled $label"
    break
  fi
  window_of[$short]=$window
  extents=""
  for _ in $(seq 100); do
    extents=$(extents_of "$window")
    [ -n "$extents" ] && break
    sleep 0.1
  done
  sleep 1 # mapped is not yet painted; let a late move or resize land first
  read -r cx cy cw ch <<<"$(client_of "$window")"
  read -r left right top bottom <<<"${extents:-0 0 0 0}"
  echo "$label: client ${cw}x${ch} at ($cx, $cy), frame extents (l r t b) $left $right $top $bottom"
  [ -n "${CORVANTIS_FRAME_SHOTS:-}" ] &&
    x /usr/bin/import -window root "$CORVANTIS_FRAME_SHOTS-$short.png"

  [ "${cw}x${ch}" = "$size" ] || fail "$label: the client area is ${cw}x${ch}, not $size"
  hints=$(size_hints_of "$window")
  [ "$hints" = "${size/x/ } ${size/x/ }" ] ||
    fail "$label: the size hints (min w h, max w h) are '$hints', not fixed at $size"
  [ "$top" -gt 0 ] 2>/dev/null || fail "$label: the window manager put no title bar on it"

  actions=$(x xprop -id "$window" _NET_WM_ALLOWED_ACTIONS | sed -n 's/.*= //p')
  echo "$label: the window manager allows: ${actions//_NET_WM_ACTION_/}"
  for action in MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE; do
    [[ $actions == *_NET_WM_ACTION_$action* ]] && fail "$label: the window manager offers $action"
  done
  read -r functions decorations <<<"$(motif_of "$window")"
  echo "$label: the program asks for Motif functions $functions, decorations $decorations"
  # Functions 8 minimise, 16 maximise; decorations 32 minimise box, 64 maximise box. (Resizing
  # is what the size hints above forbid.)
  ((functions & 24)) && fail "$label: the program asks to be minimised or maximised ($functions)"
  ((decorations & 96)) && fail "$label: the program asks for a minimise or maximise box ($decorations)"

  name=$(x xprop -id "$window" _NET_WM_NAME | sed -n 's/^[^=]*= "\(.*\)"$/\1/p')
  [ "$name" = "$title" ] || fail "$label: the title reads '$name'"
  state=$(x xprop -id "$window" _NET_WM_STATE)
  if [[ $state == *_NET_WM_STATE_SKIP_TASKBAR* ]]; then
    [ "$taskbar" = no ] || fail "$label: the window is kept off the taskbar"
  else
    [ "$taskbar" = yes ] || fail "$label: the window is not kept off the taskbar ($state)"
  fi

  # The frame's centre, in half pixels, against the centre of the screen or of the main
  # window's frame; within a pixel counts as centred.
  fx=$((cx - left)) fy=$((cy - top)) fw=$((cw + left + right)) fh=$((ch + top + bottom))
  if [ "$over" = screen ]; then
    tx2=1280 ty2=1024
    main_client="$cx $cy $cw $ch" main_frame="$fx $fy $fw $fh"
  else
    read -r mfx mfy mfw mfh <<<"$main_frame"
    tx2=$((2 * mfx + mfw)) ty2=$((2 * mfy + mfh))
  fi
  dx=$((2 * fx + fw - tx2)) dy=$((2 * fy + fh - ty2))
  echo "$label: frame ($fx $fy $fw $fh), its centre off the $over's by" \
    "($(awk "BEGIN { print $dx / 2 }"), $(awk "BEGIN { print $dy / 2 }"))"
  [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] || fail "$label: the frame is not centred over the $over"

  # A drag on the frame's bottom-right corner, as a hand would try to resize.
  corner_x=$((fx + fw - 1)) corner_y=$((fy + fh - 1))
  steps=(mousemove "$corner_x" "$corner_y" sleep 0.2 mousedown 1)
  for step in $(seq 10); do
    steps+=(sleep 0.05 mousemove $((corner_x + 9 * step)) $((corner_y + 7 * step)))
  done
  x xdotool "${steps[@]}" sleep 0.2 mouseup 1
  sleep 1
  after=$(client_of "$window")
  [ "$after" = "$cx $cy $cw $ch" ] ||
    fail "$label: the corner drag changed the client area from ($cx $cy $cw $ch) to ($after)"
  [ "$(size_hints_of "$window")" = "$hints" ] || fail "$label: the corner drag changed the size hints"
done
[ "$status" = 0 ] && echo "all four frames as stated"
[ "$status" = 0 ] || exit $status

# close <short name>: closes that window as a user does and waits until it is gone.
close() {
  local window=${window_of[$1]}
  x xdotool windowactivate --sync "$window" sleep 0.2 key --clearmodifiers alt+F4
  for _ in $(seq 100); do
    x xwininfo -id "$window" 2>/dev/null | grep -q IsViewable || return 0
    sleep 0.1
  done
  fail "$1 did not close on Alt+F4"
}
# running <what>: the program must still be running after <what>.
running() {
  sleep 1
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended after $1, with windows still open"
}
close about
running "关于 was closed"
click_in_main "${button_of[about]}"
window_of[about]=$(window_titled "关于 Corvantis" 300) || fail "关于 did not open again"
close main
running "the main window was closed"
close meaning
close notice
running "含义 and 说明 were closed, 关于 still open"
[ "$status" = 0 ] || exit $status
close about
for _ in $(seq 200); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null && fail "the program still runs 20 s after its last window closed"
[ "$status" = 0 ] && echo "the program ran while any window was open and ended with the last"
exit $status
