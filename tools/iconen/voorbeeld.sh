#!/bin/sh
# Builds the small Qt program in voorbeeld/ and renders a contact sheet of every
# icon, the logo and the hand cursor with Qt Svg, as the program itself renders them.
#   tools/iconen/voorbeeld.sh [uitvoer.png]     (default /tmp/iconen_voorbeeld.png)
# Needs cmake, g++, qt6-base-dev and qt6-svg-dev.
set -e
hier=$(cd "$(dirname "$0")" && pwd)
bouw=${TMPDIR:-/tmp}/iconen_voorbeeld_bouw
uit=${1:-/tmp/iconen_voorbeeld.png}
cmake -S "$hier/voorbeeld" -B "$bouw" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$bouw" >/dev/null
QT_QPA_PLATFORM=offscreen "$bouw/iconen_voorbeeld" "$hier/../../src/controls/iconen" "$uit"
echo "$uit"
