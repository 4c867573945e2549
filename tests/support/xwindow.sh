# Finding a program's windows by their titles, for the scripts that look at them from outside;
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
