#!/usr/bin/env bash
# Installs, builds and starts the program in a working folder (default: work/ in
# the checkout) on an embedded database.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LV_BUILD:-$raiz/build}"
trabalho="${1:-$raiz/work}"
"$raiz/scripts/build.sh"
mkdir -p "$trabalho"
cd "$trabalho"
exec "$build/larivesco"
