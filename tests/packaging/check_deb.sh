#!/usr/bin/env bash
# Builds the Debian package with CPack, checks its control fields and contents, unpacks it
# with dpkg -x and starts the unpacked program under an X server of its own until its main
# window has painted.
# Usage: check_deb.sh <build dir> <application id> <version> <Qt plugin file>...
#   The plugin files are those Qt loads at run time (platform, image formats); the package
#   must depend on whichever packages ship them.
set -euo pipefail
export LC_ALL=C.UTF-8
build=$1 id=$2 version=$3
shift 3
plugins=("$@")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"

# A pixel of the main window that only its painted background has: the banner's brown.
probe_x=500 probe_y=20 probe_colour=A24E12 tolerance=40

scratch=$(mktemp -d)
xvfb_pid="" app_pid=""
# Ends child $1: politely first, then by force.
stop() {
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 50); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
cleanup() {
  local rc=$?
  set +e
  [ -n "$app_pid" ] && stop "$app_pid"
  [ -n "$xvfb_pid" ] && stop "$xvfb_pid"
  rm -rf "$scratch"
  exit "$rc"
}
trap cleanup EXIT

# --- build and examine the package ---------------------------------------------------------
if ! "${CMAKE_CPACK_COMMAND:-cpack}" --config "$build/CPackConfig.cmake" -B "$scratch/out" \
     >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log" >&2
  fail "cpack failed"
  exit 1
fi
debs=("$scratch"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { fail "expected one .deb, got: ${debs[*]}"; exit 1; }
deb=${debs[0]}

# Debian's own checks of a package; every tag is either fixed or stands here with the
# reason it does not apply (none so far).
if ! lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$scratch/lintian.log" 2>&1; then
  cat "$scratch/lintian.log" >&2
  fail "lintian reports errors or warnings"
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = corvantis ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', expected $version"
for f in Maintainer Section Description; do
  [ -n "$(field "$f")" ] || fail "no $f field"
done
depends=$(field Depends)
echo "Depends: $depends"
echo "Installed-Size: $(field Installed-Size) KiB; package file: $(stat -c %s "$deb") bytes"

# Package names in Depends, without versions or alternatives' punctuation.
depended=$(tr ',|' '\n\n' <<<"$depends" | sed -E 's/\(.*\)//; s/:any//; s/^ +| +$//g' | sort -u)
needed=(libqt6core6 libqt6gui6 libqt6widgets6 fonts-arphic-uming fonts-noto-cjk)
for plugin in "${plugins[@]}"; do
  owner=$(dpkg -S "$plugin" | head -n1 | cut -d: -f1) || owner=""
  [ -n "$owner" ] && needed+=("$owner") || fail "no package ships $plugin"
done
for pkg in $(printf '%s\n' "${needed[@]}" | sort -u); do
  grep -qx -F "$pkg" <<<"$depended" || fail "Depends lacks $pkg"
done

# Unpacked where the first-paint check (system_first_paint) starts the program from.
root=$build/tests/packaging/deb-root
rm -rf "$root"
dpkg -x "$deb" "$root"
check_tree "$root/usr" "$id"
[ "$status" -eq 0 ] || exit 1

# --- start the unpacked program ------------------------------------------------------------
source "$(dirname "$0")/../support/xvfb.sh"
start_xvfb "$scratch" || { fail "Xvfb did not start"; exit 1; }
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

"$root/usr/bin/corvantis" >"$scratch/app.log" 2>&1 &
app_pid=$!

if ! window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Corvantis$' | head -n1) \
   || [ -z "$window" ]; then
  cat "$scratch/app.log" >&2
  fail "no visible window named Corvantis within 30 s"
  exit 1
fi
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "main window $WIDTH x $HEIGHT at $X,$Y on display $DISPLAY"
[ "$WIDTH" -gt "$probe_x" ] && [ "$HEIGHT" -gt "$probe_y" ] \
  || { fail "window too small for the probe at $probe_x,$probe_y"; exit 1; }

# The window may be mapped before its first paint: look again until the colour shows.
close_to() {
  local a=$1 b=$2 i
  for i in 0 2 4; do
    local d=$(( 16#${a:i:2} - 16#${b:i:2} ))
    [ "${d#-}" -le "$tolerance" ] || return 1
  done
}
shot=$scratch/screen.png pixel=""
for _ in $(seq 50); do
  /usr/bin/import -window root "$shot"
  pixel=$(/usr/bin/convert "$shot" -format "%[hex:p{$((X + probe_x)),$((Y + probe_y))}]" info:)
  close_to "$pixel" "$probe_colour" && break
  sleep 0.2
done
if ! close_to "$pixel" "$probe_colour"; then
  cp "$shot" "$PWD/packaging_deb_screen.png" 2>/dev/null || true
  fail "pixel at window $probe_x,$probe_y is #$pixel, expected about #$probe_colour" \
       "(screenshot kept as $PWD/packaging_deb_screen.png)"
fi
echo "pixel at window $probe_x,$probe_y: #$pixel"

kill -0 "$app_pid" 2>/dev/null || fail "the program ended on its own"
exit $status
