#!/usr/bin/env bash
# Installs, builds and starts the program in a working folder (default: work/ in
# the checkout) on an embedded database. A new working folder starts with the
# official rate tables and the country table in its Workspace folder.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LV_BUILD:-$raiz/build}"
trabalho="${1:-$raiz/work}"
"$raiz/scripts/build.sh"
if [ ! -d "$trabalho/Workspace" ]; then
  # A new working folder gets the official tables; the first start imports them.
  mkdir -p "$trabalho/Workspace"
  cp "$raiz"/resources/tabelas/*.txt "$trabalho/Workspace/"
fi
cd "$trabalho"
exec "$build/larivesco"
