#!/usr/bin/env bash
# Cross-builds Corvantis for 64-bit Windows on Debian 12 and writes the portable zip and the
# installer: build-windows/corvantis-<version>-win64.zip and .exe (or under $WINDOWS_BUILD_DIR).
# Installs what is missing and builds the Windows Qt on first use (see build-qt-mingw.sh).
# Extra arguments go to the CMake configure step of the Windows build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${WINDOWS_BUILD_DIR:-$root/build-windows}
host=${WINDOWS_HOST_BUILD_DIR:-$root/build-windows-host}
jobs=${CORVANTIS_JOBS:-$(nproc)}

bash "$root/scripts/install-windows-deps.sh"
qt=$(bash "$root/scripts/build-qt-mingw.sh" | tail -n 1)

# The picture generator runs on this machine, so it is built natively, as the Linux build
# builds it; the Windows build then runs that executable and embeds the same bytes. One that
# is already built (CORVANTIS_ART_EXECUTABLE; the test command hands over its Linux build's)
# is used as it is.
art=${CORVANTIS_ART_EXECUTABLE:-}
if [ -z "$art" ]; then
  cmake -S "$root" -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
  cmake --build "$host" --parallel "$jobs" --target corvantis-art
  art=$host/tools/corvantis-art
fi

# CMake reads the toolchain file, and finds Qt, only when a build folder is first configured:
# a folder configured for another Windows Qt (an older build of it) starts afresh.
fresh=()
toolchain="$qt/lib/cmake/Qt6/qt.toolchain.cmake"
if [ -f "$build/CMakeCache.txt" ] &&
  ! grep -qxF "Qt6_DIR:PATH=$qt/lib/cmake/Qt6" "$build/CMakeCache.txt"; then
  fresh=(--fresh)
fi
cmake "${fresh[@]}" -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCORVANTIS_ART_EXECUTABLE="$art" "$@"
cmake --build "$build" --parallel "$jobs"
(cd "$build" && cpack -C Release)
