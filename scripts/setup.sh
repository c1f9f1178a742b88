#!/usr/bin/env bash
# Installs every Debian package the build, the program and the tests need, then
# configures the build folder. A configured build folder that already saw this
# package list complete skips the package check.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LV_BUILD:-$raiz/build}"
lista="$raiz/scripts/pacotes.txt"
marca="$build/.pacotes-verificados"

if [ -f "$build/build.ninja" ] && [ -f "$marca" ] && cmp -s "$lista" "$marca"; then
  exit 0
fi

# One query for the whole list: a package not installed, or unknown to dpkg,
# is missing.
mapfile -t pacotes < <(grep -v '^[[:space:]]*$' "$lista")
instalados=" $(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${pacotes[@]}" 2>/dev/null |
  awk '$1 == "installed" { printf "%s ", $2 }' || true) "
faltam=()
for p in "${pacotes[@]}"; do
  [[ "$instalados" == *" $p "* ]] || faltam+=("$p")
done

if [ ${#faltam[@]} -gt 0 ]; then
  echo "Instalando: ${faltam[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo_cmd env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${faltam[@]}" >/dev/null
fi

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cp "$lista" "$marca"
