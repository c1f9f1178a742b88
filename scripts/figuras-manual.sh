#!/usr/bin/env bash
# Takes the manual's pictures again and puts them in resources/ajuda/figuras.
#
# The pictures come from the test that opens every window of the program through
# the main window and presses F1 in it (test_manual, ProgramaInteiro.*): each
# window is saved under the name of the page F1 opens. They are taken offscreen,
# with the DejaVu fonts only (package fonts-dejavu-core), so that every machine
# takes the same pictures. Never edit a picture by hand: run this again.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LV_BUILD:-$raiz/build}"
dejavu=/usr/share/fonts/truetype/dejavu
destino="$raiz/resources/ajuda/figuras"

if [[ ! -f "$dejavu/DejaVuSans.ttf" ]]; then
    echo "Faltam as fontes DejaVu: instale o pacote fonts-dejavu-core." >&2
    exit 1
fi

cmake --build "$build" --target test_manual -- -j"${LV_JOBS:-3}"

temp="$(mktemp -d)"
trap 'rm -rf "$temp"' EXIT
cat >"$temp/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>$dejavu</dir>
  <cachedir>$temp/cache</cachedir>
  <alias binding="same"><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias binding="same"><family>monospace</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>
  <!-- Any family asked for that is not here (Tahoma, say) is drawn in DejaVu Sans. -->
  <match target="pattern"><edit name="family" mode="append_last"><string>DejaVu Sans</string></edit></match>
</fontconfig>
EOF

origem="$build/screenshots/manual"
rm -rf "$origem"
FONTCONFIG_FILE="$temp/fonts.conf" QT_QPA_PLATFORM=offscreen LV_SOURCE_DIR="$raiz" LV_BUILD_DIR="$build" \
    "$build/tests/test_manual" --gtest_filter='ProgramaInteiro.*'

shopt -s nullglob
figuras=("$origem"/*.png)
if ((${#figuras[@]} == 0)); then
    echo "Nenhuma figura em $origem." >&2
    exit 1
fi
rm -rf "$destino"
mkdir -p "$destino"
cp "${figuras[@]}" "$destino/"

# The pictures' own resource file, written whole: the pages name them as
# "figuras/<page>.png".
{
    echo '<RCC>'
    echo '  <qresource prefix="/ajuda">'
    for f in "$destino"/*.png; do
        echo "    <file>figuras/$(basename "$f")</file>"
    done
    echo '  </qresource>'
    echo '</RCC>'
} >"$raiz/resources/ajuda/figuras.qrc"

echo "${#figuras[@]} figuras em $destino ($(du -sh "$destino" | cut -f1))."
