# An X server of the script's own, for the scripts that drive a program on one; sourced,
# not run.
#
# start_xvfb <folder>: starts Xvfb with a 1280x1024 screen on a display it finds free, and
# returns once the server accepts clients: -displayfd reports the display's number only
# then, so no client can come too early. Exports DISPLAY and sets xvfb_pid (the caller
# stops it). Returns 1, with the server's log on stderr, when none starts within 10 s.
start_xvfb() {
  local folder=$1
  : >"$folder/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display" \
    >"$folder/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$folder/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -s "$folder/display" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    cat "$folder/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=:$(tr -d '[:space:]' <"$folder/display")
}
