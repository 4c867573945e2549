#!/usr/bin/env bash
# Installs what is missing, builds Corvantis and runs the whole test suite through CTest;
# then builds everything again with AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer and runs the suite in that build too, all but the system tests (skip that
# second pass with CORVANTIS_SANITIZE_PASS=0). The system tests drive the built program and
# its package from outside, where the sanitizers see nothing the unit and window tests do
# not; the event fuzzer stays in, as the sanitizers' best input. Last, cross-builds for
# Windows and runs the Windows tests under Wine (scripts/test-windows.sh; skip it with
# CORVANTIS_WINDOWS_PASS=0).
# Tests run in parallel, one per core: those with an X server each start their own. Each has
# its own timeout (tests/CMakeLists.txt).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
jobs=$(nproc)

bash "$root/scripts/build.sh"
export CORVANTIS_DEPS_INSTALLED=1 # the later builds need nothing more of install-deps.sh
ctest --test-dir "$build" --output-on-failure -j"$jobs"

if [ "${CORVANTIS_SANITIZE_PASS:-1}" != 0 ]; then
  sanitized=${SANITIZE_BUILD_DIR:-$root/build-sanitize}
  BUILD_DIR="$sanitized" bash "$root/scripts/build.sh" \
    -DCORVANTIS_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
  # Qt's own event dispatcher rather than glib's: under a real locale glib keeps per-thread
  # caches that LeakSanitizer's tracer cannot walk (it crashes at exit). The plain pass runs
  # the glib dispatcher, as the program does.
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 QT_NO_GLIB=1 \
    ctest --test-dir "$sanitized" --output-on-failure -j"$jobs" -LE system
fi

# The Windows pass: the cross build, its tests under Wine and the installer end to end
# (skip it with CORVANTIS_WINDOWS_PASS=0).
if [ "${CORVANTIS_WINDOWS_PASS:-1}" != 0 ]; then
  CORVANTIS_ART_EXECUTABLE="$build/tools/corvantis-art" bash "$root/scripts/test-windows.sh"
fi
