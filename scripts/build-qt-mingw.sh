#!/usr/bin/env bash
# Builds, once, the 64-bit Windows Qt that the Windows build of Corvantis links against: Debian's
# own qtbase source (the version of the host Qt, whose moc, rcc and uic serve the cross build)
# compiled with mingw-w64. It lives in a cache folder outside the clone, named after a hash of
# everything that shapes it, so every later build reuses it until one of those inputs changes.
# Prints the install prefix on its last line of standard output.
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

qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
gcc_version=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
key=$( { cat "$0" "$toolchain"; echo "$qt_version"; echo "$gcc_version"; } |
  sha256sum | cut -c1-16)
prefix=$cache/qt6-mingw-$key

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

mkdir -p "$work/build"
cd "$work/build"
"$work/src/configure" -prefix "$prefix" -release -opensource -confirm-license \
  -nomake examples -nomake tests \
  -qt-host-path /usr \
  -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype -no-icu \
  -no-opengl -no-feature-vulkan -no-dbus -no-feature-sql -no-feature-network \
  -no-feature-xml -no-feature-printsupport -no-feature-concurrent \
  -no-feature-tabletevent -no-feature-direct2d \
  -- -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$prefix/toolchain-mingw64.cmake" \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >&2
cmake --build . --parallel "$(nproc)" >&2
cmake --install . >&2

cd "$cache"
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
