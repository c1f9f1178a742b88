#!/usr/bin/env bash
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LV_BUILD:-$raiz/build}"
"$raiz/scripts/setup.sh"
cmake --build "$build" -- -j"${LV_JOBS:-$(nproc)}"
