#!/usr/bin/env bash
# Installs what is missing, builds Corvantis and runs the whole test suite through CTest;
# then builds everything again with AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer and runs the whole suite in that build too (skip that second pass with
# CORVANTIS_SANITIZE_PASS=0); last, cross-builds for Windows and runs the Windows tests under
# Wine (scripts/test-windows.sh; skip it with CORVANTIS_WINDOWS_PASS=0).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}

bash "$root/scripts/build.sh"
ctest --test-dir "$build" --output-on-failure --timeout 900

if [ "${CORVANTIS_SANITIZE_PASS:-1}" != 0 ]; then
  sanitized=${SANITIZE_BUILD_DIR:-$root/build-sanitize}
  BUILD_DIR="$sanitized" bash "$root/scripts/build.sh" \
    -DCORVANTIS_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$sanitized" --output-on-failure --timeout 1800
fi

# The Windows pass: the cross build, its tests under Wine and the installer end to end
# (skip it with CORVANTIS_WINDOWS_PASS=0).
if [ "${CORVANTIS_WINDOWS_PASS:-1}" != 0 ]; then
  bash "$root/scripts/test-windows.sh"
fi
