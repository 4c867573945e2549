# Finding and measuring a program's windows, for the scripts that look at them from outside;
# sourced, not run.
#
# window_titled <title> [tries]: prints the id of the first visible window titled <title> and
# returns 0, or returns 1 after <tries> looks 0.1 s apart (300 unless given). The title is read
# from _NET_WM_NAME, which Qt and Wine write in UTF-8 whatever the program's locale; WM_NAME,
# which xdotool's --name matches, is converted through that locale and comes out garbled for
# Chinese in the C locale. The X tools run in C.UTF-8 here, whatever the caller's locale.
window_titled() {
  local title=$1 tries=${2:-300} window
  for _ in $(seq "$tries"); do
    for window in $(LC_ALL=C.UTF-8 command xdotool search --onlyvisible --class . 2>/dev/null); do
      if [ "$(LC_ALL=C.UTF-8 command xprop -id "$window" -notype _NET_WM_NAME 2>/dev/null)" = \
        "_NET_WM_NAME = \"$title\"" ]; then
        echo "$window"
        return 0
      fi
    done
    sleep 0.1
  done
  return 1
}

# start_openbox <folder>: starts openbox on DISPLAY, logging to <folder>/openbox.log, and
# returns once it manages the screen (or after 10 s). Sets wm_pid (the caller stops it).
start_openbox() {
  openbox --sm-disable >"$1/openbox.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 100); do
    LC_ALL=C.UTF-8 command xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
      return 0
    sleep 0.1
  done
}

# client_of <window>: "x y width height" of the window's client area, on the screen.
client_of() {
  LC_ALL=C.UTF-8 command xwininfo -id "$1" | awk -F: '
    /Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
    /^ *Width/ { w = $2 } /^ *Height/ { h = $2 }
    END { printf "%d %d %d %d\n", x, y, w, h }'
}

# extents_of <window>: "left right top bottom" of the frame the window manager put around
# the window; empty until it has announced them.
extents_of() {
  LC_ALL=C.UTF-8 command xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null |
    sed -n 's/.*= //p' | tr -d ' ' | tr , ' '
}
