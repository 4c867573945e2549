#!/usr/bin/env bash
# Builds the Debian package with CPack, has lintian check it, checks its control fields
# and contents, and unpacks it with dpkg -x into <build dir>/tests/packaging/deb-root, where
# system_first_paint starts the unpacked program.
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

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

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
exit $status
