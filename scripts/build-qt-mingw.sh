#!/usr/bin/env bash
# Builds, once, the 64-bit Windows Qt that the Windows build of Corvantis links against: Debian's
# own qtbase source (the version of the host Qt, whose moc, rcc and uic serve the cross build)
# compiled with mingw-w64, configured for what the program and its tests use and nothing more.
# It lives in a cache folder outside the clone, named after a hash of everything that shapes it
# (this script itself, the toolchain file, the Debian Qt version and the compiler version), so
# every later build reuses it until one of those changes. Prints the install prefix on its last
# line of standard output.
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

# The modules: Core, Gui, Widgets and Test; the plugins: the Windows platform (and the offscreen
# one, which the window tests use), the Windows styles, and the GIF, JPEG and ICO formats. The
# bundled third-party libraries, as mingw-w64 has none of them. Debian's source lacks the wintab
# header (tablet events), and the Direct2D platform plugin is a second one nobody needs. Qt 6.4
# builds its DirectWrite 3 font database only together with Direct2D, yet the Windows platform
# plugin refers to it whenever DirectWrite 3 is on, so that goes too: the plugin then keeps its
# default GDI font database, as it does with Direct2D off.
options=(
  -release -opensource -confirm-license -nomake examples -nomake tests
  -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype -no-icu
  -no-opengl -no-feature-vulkan -no-dbus -no-feature-sql -no-feature-network
  -no-feature-xml -no-feature-printsupport -no-feature-concurrent
  -no-feature-tabletevent -no-feature-direct2d -no-feature-directwrite3
)
# Everything else the program and its tests never use is switched off; a feature that others
# need takes them with it. Kept on purpose: accessibility (screen readers), the rich-text
# label and its HTML parser, tooltips, the message box, the Fusion and Windows styles, XPM (the
# styles' own icons), PNG (frames of the icon), regular expressions (the tests) and the CBOR
# reader (plugin metadata); and what the Windows style plugin and Qt's own compatibility code
# include whether or not a feature is on (the item views, the text edit, the input dialog and
# the tab widget; the main window's tool bar).
options+=(
  # Core
  -no-feature-xmlstream -no-feature-mimetype -no-feature-timezone -no-feature-datetimeparser
  -no-feature-hijricalendar -no-feature-jalalicalendar -no-feature-proxymodel
  -no-feature-stringlistmodel -no-feature-process -no-feature-sharedmemory
  -no-feature-systemsemaphore -no-feature-filesystemwatcher -no-feature-commandlineparser
  # Gui
  -no-feature-textodfwriter -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
  -no-feature-pdf -no-feature-picture -no-feature-movie -no-feature-filesystemmodel
  -no-feature-undocommand -no-feature-sessionmanager -no-feature-systemtrayicon
  -no-feature-imageformat_ppm -no-feature-imageformat_xbm
  # Widgets
  -no-feature-style-stylesheet -no-feature-graphicsview -no-feature-dockwidget
  -no-feature-mdiarea -no-feature-toolbox -no-feature-splitter -no-feature-calendarwidget
  -no-feature-datetimeedit -no-feature-keysequenceedit -no-feature-lcdnumber -no-feature-dial
  -no-feature-commandlinkbutton -no-feature-splashscreen -no-feature-colordialog
  -no-feature-filedialog -no-feature-fontdialog -no-feature-progressdialog -no-feature-wizard
  -no-feature-scroller -no-feature-gestures
)

qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
gcc_version=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
key=$( { printf '%s\n' "$qt_version" "$gcc_version"; cat "${BASH_SOURCE[0]}" "$toolchain"; } | sha256sum | cut -c1-16)
prefix=$cache/qt6-mingw-$key
# The host Qt's CMake packages, wherever Debian puts them for this architecture.
host_cmake_dir=$(/usr/lib/qt6/bin/qtpaths6 --query QT_INSTALL_LIBS)/cmake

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

started=$SECONDS
echo "Building the Windows Qt $qt_version into $prefix (about 27 minutes on two idle cores)" >&2
(
  cd "$work"
  apt-get source --download-only "qt6-base=$qt_version" >&2
  dpkg-source --no-check -x qt6-base_*.dsc src >&2
)

mkdir -p "$work/build"
cd "$work/build"
"$work/src/configure" -prefix "$prefix" "${options[@]}" -qt-host-path /usr \
  -- -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$prefix/toolchain-mingw64.cmake" \
  -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" >&2
cmake --build . --parallel "$(nproc)" >&2
cmake --install . >&2

cd "$cache"
rm -rf "$work"
touch "$prefix/.complete"
echo "Built the Windows Qt in $((SECONDS - started)) s" >&2
echo "$prefix"
