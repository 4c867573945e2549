#!/usr/bin/env bash
# The Windows pass: cross-builds Corvantis and its packages (scripts/build-windows.sh), then
# runs under Wine, on a private Xvfb display, the Windows builds of the core and window tests
# (on Qt's offscreen platform, as on Linux) and the end-to-end test of the installer. Every
# run starts from fresh Wine prefixes. Exits non-zero when anything fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${WINDOWS_BUILD_DIR:-$root/build-windows}
started=$SECONDS

bash "$root/scripts/build-windows.sh"
# The Windows Qt that build-windows.sh configured the build with.
qt_dir=$(sed -n 's/^Qt6_DIR:PATH=//p' "$build/CMakeCache.txt")
qt=${qt_dir%/lib/cmake/Qt6}
echo "Windows build ready after $((SECONDS - started)) s"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The test executables find Qt's and the compiler's DLLs through WINEPATH, as the installed
# program finds its own beside it.
runtime_dirs=""
for dll in libstdc++-6.dll libwinpthread-1.dll; do
  runtime_dirs+=";Z:$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)")"
done
export WINEPATH="Z:$qt/bin$runtime_dirs"

# The offscreen platform reads the fonts of one folder (it has no system font list to ask):
# the faces the program's substitutions and default font name.
mkdir "$work/fonts"
for font in /usr/share/fonts/truetype/arphic/uming.ttc /usr/share/fonts/truetype/arphic/ukai.ttc \
  /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc /usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc \
  /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf; do
  ln -s "$font" "$work/fonts/"
done
export QT_QPA_FONTDIR="Z:$work/fonts"

# CTest on a desk of its own (an Xvfb screen) with one fresh Wine prefix for all the test
# executables; the checks from outside make their own desks and prefixes.
status=0
/usr/bin/python3 -B "$root/tests/system/harness.py" --wine-prefix prefix -- \
  ctest --test-dir "$build" --output-on-failure || status=$?
echo "Windows pass took $((SECONDS - started)) s in all"
exit "$status"
