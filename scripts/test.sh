#!/usr/bin/env bash
# Installs, builds and runs every test.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LV_BUILD:-$raiz/build}"
"$raiz/scripts/build.sh"
cd "$build"
ctest --output-on-failure -j"$(nproc)" --timeout 300 "$@"
