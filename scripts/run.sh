#!/usr/bin/env bash
# Installs what is missing, builds Corvantis and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/build.sh"
exec "${BUILD_DIR:-$root/build}/app/corvantis"
