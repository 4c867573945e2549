#!/usr/bin/env bash
# with-xvfb.sh <command> [<argument>...]: runs command with DISPLAY set to an X server of its
# own (start_xvfb in xvfb.sh: 1280x1024, ready before the command starts) and stops the server
# when the command ends. Exits with the command's status, 1 when no server starts, and 77
# (for CTest's SKIP_RETURN_CODE) when Xvfb is not installed, unless the environment variable
# CI is set: a skip shows green, so on a CI machine a missing Xvfb fails.
set -euo pipefail
source "$(dirname "$0")/xvfb.sh"

if ! command -v Xvfb >/dev/null; then
  echo "with-xvfb.sh: Xvfb is not installed" >&2
  [ -n "${CI:-}" ] && exit 1
  exit 77
fi

folder=$(mktemp -d)
xvfb_pid="" child=""
cleanup() {
  if [ -n "$child" ]; then kill "$child" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$folder"
}
trap cleanup EXIT
# A CTest timeout or an interrupt ends the command too, and the server with it.
trap 'exit 143' TERM
trap 'exit 130' INT

start_xvfb "$folder" || { echo "with-xvfb.sh: Xvfb did not start" >&2; exit 1; }
# In the background, so that the traps above run while the command does.
"$@" &
child=$!
status=0
wait "$child" || status=$?
child=""
exit "$status"
