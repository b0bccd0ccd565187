#!/bin/sh
# Starts the real program in a real window on a full-HD display (Xvfb with openbox), waits for
# the main menu and checks on a screenshot that its page fills the screen: the toolbar strip
# (light yellow #FFFFC0, 249 x 57 design pixels at 16, 496) lies in the bottom part of the screen,
# scaled by the page's factor (about 1.8) and placed as on a centred page.
set -u
programmamap=$1
werk=$(mktemp -d)
trap 'rm -rf "$werk"' EXIT
. "$(dirname "$0")/gemeen.sh"

start_programma "$programmamap"

venster=$(wacht 'STERRENPAD - MENU' "" 15) || fout "het menu verschijnt niet"
sleep 1.5
eval "$(xdotool getwindowgeometry --shell "$venster")"
import -window root "$werk/scherm.png" || fout "geen schermafdruk"
kill $programma $wm 2>/dev/null

# The light yellow regions; the lowest large one is the strip.
strook=$(convert "$werk/scherm.png" -fill black +opaque '#FFFFC0' -fill white -opaque '#FFFFC0' \
    -define connected-components:verbose=true -connected-components 4 null: |
    awk '/srgb\(255,255,255\)|gray\(255\)/ { split($2, m, /[x+]/); if (m[1] * m[2] > 5000 && m[4] > y) { y = m[4]; r = m[1] " " m[2] " " m[3] " " m[4] } }
         END { print r }')
[ -n "$strook" ] || fout "geen werkbalk gevonden"
echo "venster ${WIDTH}x${HEIGHT}+${X}+${Y}, werkbalk $strook"
echo "$strook $WIDTH $HEIGHT $X $Y" | awk '{
    b = $1; h = $2; x = $3; y = $4; W = $5; H = $6; X = $7; Y = $8
    s = W / 809; if (H / 561 < s) s = H / 561
    f = b / 249
    links = X + (W - 809 * s) / 2 + 16 * s
    printf "schaal van het venster %.3f, van de werkbalk %.3f\n", s, f
    if (f < 1.7 || f > 2.0) { print "FOUT: de werkbalk is niet ongeveer 1,8 keer zo groot"; exit 1 }
    if (f < s * 0.97 || f > s * 1.03) { print "FOUT: de werkbalk volgt de schaal van de pagina niet"; exit 1 }
    if (y < 0.8 * 1080) { print "FOUT: de werkbalk ligt niet onderaan het scherm"; exit 1 }
    if (x < links - 4 || x > links + 4) { printf "FOUT: de werkbalk begint op %d, niet op %.0f (pagina niet gecentreerd)\n", x, links; exit 1 }
}' || exit 1
echo "pagina vult het scherm"
