#!/usr/bin/env bash
# Installs what is missing, then configures and builds Corvantis into build/ (or $BUILD_DIR):
# everything, tests included, or only the target CORVANTIS_BUILD_TARGET names (and what it
# needs). Extra arguments go to the CMake configure step.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
target=()
[ -n "${CORVANTIS_BUILD_TARGET:-}" ] && target=(--target "$CORVANTIS_BUILD_TARGET")
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja "$@"
cmake --build "$build" --parallel "$(nproc)" "${target[@]}"
