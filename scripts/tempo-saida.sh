#!/usr/bin/env bash
# Times the program's exit through its menu: each run starts the program on a
# virtual X server in a new working folder (as run.sh prepares one), lets the
# first start create the database and go idle, then chooses Sistema > Sair as a
# user does (a click on the menu bar, then the arrow keys and Enter) and times
# from that Enter until the process has ended. The keys go through one xdotool
# that is already connected and the clock is read by the shell itself, so that
# starting processes on a loaded machine is not counted as the program's exit.
#   scripts/tempo-saida.sh [runs]        (default 5; LV_BUILD: build folder)
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LV_BUILD:-$raiz/build}"
vezes="${1:-5}"
"$raiz/scripts/setup.sh"
cmake --build "$build" --target larivesco -- -j"${LV_JOBS:-$(nproc)}" >/dev/null

temp="$(mktemp -d)"
xvfb=""
programa=""
teclado=""
encerra() {
  [ -n "$programa" ] && kill "$programa" 2>/dev/null && wait "$programa" 2>/dev/null
  [ -n "$teclado" ] && exec 4>&- && wait "$teclado" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$temp"
}
trap encerra EXIT

# A display of its own, whichever number is free.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$temp/display" 2>"$temp/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$temp/display" ] && break; sleep 0.1; done
[ -s "$temp/display" ] || { echo "Xvfb não iniciou:" >&2; cat "$temp/xvfb.log" >&2; exit 1; }
tela="$(head -n1 "$temp/display")"
export DISPLAY=":$tela"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

# One xdotool for the whole measure, reading its commands as they come.
mkfifo "$temp/teclas"
xdotool - <"$temp/teclas" &
teclado=$!
exec 4>"$temp/teclas"

# CPU time (ticks) the process has used so far.
cpu() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo 0; }

# Idle: under 3 ticks of CPU in each of two half-second spans.
espera_ociosa() {
  local quietos=0 antes depois
  antes="$(cpu "$1")"
  for _ in $(seq 600); do
    sleep 0.5
    depois="$(cpu "$1")"
    if [ $((depois - antes)) -lt 3 ]; then quietos=$((quietos + 1)); else quietos=0; fi
    [ "$quietos" -ge 2 ] && return 0
    antes="$depois"
  done
  return 1
}

# Visible windows of the process (main window, menus opened from it).
janelas() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l; }

tempos=()
for n in $(seq "$vezes"); do
  pasta="$temp/trabalho$n"
  mkdir -p "$pasta/Workspace"
  cp "$raiz"/resources/tabelas/*.txt "$pasta/Workspace/"
  cd "$pasta"
  "$build/larivesco" >"$pasta/saida.log" 2>&1 &
  programa=$!
  janela="$(timeout 120 xdotool search --sync --onlyvisible --name '^LARIVESCO 14$' | head -n1)" ||
    { echo "A janela principal não apareceu." >&2; exit 1; }
  espera_ociosa "$programa" || { echo "O programa não ficou ocioso." >&2; exit 1; }

  # The first menu of the bar ("Cadastro") opens with a click at its caption; from
  # there Left walks the bar from its end (Janelas, Ajuda, Tema, Sistema) and Up
  # goes from the first item of "Sistema" round to its last, "Sair".
  abertas="$(janelas "$programa")"
  echo "mousemove --window $janela 20 8 click 1" >&4
  for _ in $(seq 100); do [ "$(janelas "$programa")" -gt "$abertas" ] && break; sleep 0.05; done
  [ "$(janelas "$programa")" -gt "$abertas" ] || { echo "O menu não abriu." >&2; exit 1; }
  echo "key Left Left Left Left Up" >&4
  espera_ociosa "$programa" || { echo "O menu não ficou ocioso." >&2; exit 1; }

  # An exit that hangs is ended after 30 s and fails the measure.
  (
    trap 'kill "$espera" 2>/dev/null; exit 0' TERM
    sleep 30 &
    espera=$!
    wait "$espera"
    kill "$programa" 2>/dev/null
  ) >/dev/null 2>&1 &
  vigia=$!
  inicio=$EPOCHREALTIME
  echo "key Return" >&4
  rc=0
  wait "$programa" || rc=$?
  fim=$EPOCHREALTIME
  programa=""
  kill "$vigia" 2>/dev/null || true
  wait "$vigia" 2>/dev/null || true
  if [ "$rc" -ne 0 ]; then
    echo "Execução $n: o programa terminou com código $rc." >&2
    cat "$pasta/saida.log" >&2
    exit 1
  fi
  # The first start must have created the database, or nothing was measured.
  [ -s "$pasta/Database/LARIVESCO.FDB" ] || { echo "Execução $n: o banco de dados não foi criado." >&2; exit 1; }
  ms=$(((${fim//[!0-9]/} - ${inicio//[!0-9]/}) / 1000))
  tempos+=("$ms")
  printf 'Execução %d: %d ms\n' "$n" "$ms"
  cd "$temp"
  rm -rf "$pasta"
done

mediana="$(printf '%s\n' "${tempos[@]}" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }')"
printf 'Mediana de %d: %d ms (carga: %s)\n' "$vezes" "$mediana" "$(cut -d' ' -f1-3 /proc/loadavg)"
