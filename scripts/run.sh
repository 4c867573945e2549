#!/usr/bin/env bash
# Installs what is missing, builds the program (and the picture generator it needs, not the
# tests) and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
CORVANTIS_BUILD_TARGET=corvantis bash "$root/scripts/build.sh"
exec "${BUILD_DIR:-$root/build}/app/corvantis"
