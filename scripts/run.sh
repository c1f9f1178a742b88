#!/usr/bin/env bash
# Installs what is missing, builds the program (not the tests) and starts it in a
# working folder (default: work/ in the checkout) on an embedded database. A new
# working folder starts with the official rate tables and the country table in
# its Workspace folder.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LV_BUILD:-$raiz/build}"
trabalho="${1:-$raiz/work}"
"$raiz/scripts/setup.sh"
cmake --build "$build" --target larivesco -- -j"$(nproc)"
if [ ! -d "$trabalho/Workspace" ]; then
  # A new working folder gets the official tables; the first start imports them.
  mkdir -p "$trabalho/Workspace"
  cp "$raiz"/resources/tabelas/*.txt "$trabalho/Workspace/"
fi
cd "$trabalho"
exec "$build/larivesco"
