#!/usr/bin/env bash
# Builds, once, the 64-bit Windows Qt that the Windows build of Corvantis links against: Debian's
# own qtbase source (the version of the host Qt, whose moc, rcc and uic serve the cross build)
# compiled with mingw-w64. It lives in a cache folder outside the clone, named after a hash of
# everything that shapes it (the configure options, the source fix below, the toolchain file,
# the Debian Qt version and the compiler version), so every later build reuses it until one of
# those changes. Prints the install prefix on its last line of standard output.
#
# CORVANTIS_QT_MINGW_CACHE overrides the cache folder; the default is /var/cache/corvantis for
# root and ${XDG_CACHE_HOME:-~/.cache}/corvantis otherwise.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
toolchain=$root/cmake/toolchain-mingw64.cmake

if [ -n "${CORVANTIS_QT_MINGW_CACHE:-}" ]; then
  cache=$CORVANTIS_QT_MINGW_CACHE
elif [ "$(id -u)" -eq 0 ]; then
  cache=/var/cache/corvantis
else
  cache=${XDG_CACHE_HOME:-$HOME/.cache}/corvantis
fi

# Core, Gui, Widgets, Test and the Windows platform; the bundled third-party libraries, as
# mingw-w64 has none of them. Debian's source lacks the wintab header (tablet events), and the
# Direct2D platform plugin is a second one nobody needs.
options=(
  -release -opensource -confirm-license -nomake examples -nomake tests
  -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype -no-icu
  -no-opengl -no-feature-vulkan -no-dbus -no-feature-sql -no-feature-network
  -no-feature-xml -no-feature-printsupport -no-feature-concurrent
  -no-feature-tabletevent -no-feature-direct2d
)
# Qt 6.4 builds its DirectWrite font engine and font database into QtGui only together with
# Direct2D, but the Windows platform plugin refers to that database whenever DirectWrite 3 is
# there, so without Direct2D the plugin fails to link. The fix gives the plugin QtGui's own
# condition; Qt's default font database (GDI) is untouched.
fix='s/^#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/'
fixed=src/plugins/platforms/windows/qwindowsintegration.cpp

qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
gcc_version=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
key=$( { printf '%s\n' "${options[@]}" "$fix" "$fixed" "$qt_version" "$gcc_version"; cat "$toolchain"; } |
  sha256sum | cut -c1-16)
prefix=$cache/qt6-mingw-$key

mkdir -p "$cache"
# Two builds at once (two clones, two CI jobs) would build into the same folder.
exec 9>"$cache/qt6-mingw-$key.lock"
flock 9

if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work=$cache/work-$key
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
# Qt records the toolchain file it was configured with and chain-loads it from every project
# built against it, so it must outlive the clone that built it.
cp "$toolchain" "$prefix/toolchain-mingw64.cmake"

echo "Building the Windows Qt $qt_version into $prefix (about half an hour on two cores)" >&2
(
  cd "$work"
  apt-get source --download-only "qt6-base=$qt_version" >&2
  dpkg-source --no-check -x qt6-base_*.dsc src >&2
)
sed -i "$fix" "$work/src/$fixed"
[ "$(grep -c '^#if QT_CONFIG(directwrite3) && QT_CONFIG(direct2d)$' "$work/src/$fixed")" = 2 ]

mkdir -p "$work/build"
cd "$work/build"
"$work/src/configure" -prefix "$prefix" "${options[@]}" -qt-host-path /usr \
  -- -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$prefix/toolchain-mingw64.cmake" \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >&2
cmake --build . --parallel "$(nproc)" >&2
cmake --install . >&2

cd "$cache"
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
