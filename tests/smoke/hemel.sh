#!/bin/sh
# The sky screen in a real window on a full-HD display (Xvfb with openbox), reached with the
# keyboard as a pupil can: from the menu the observing topic, on its first page the button
# "Wat zie ik vanavond?", in the sky's town list Groningen, then four turns to the left, to the
# north. On the screenshot the ring around the Pole Star must stand at the town's latitude above
# the horizon, within 1 degree (the Pole Star is less than a degree from the celestial pole).
#
# The altitude is read from the picture by the view's own definition: a stereographic view
# centred at 30 degrees, from the horizon straight ahead (found on the screenshot: the ground's
# first row in the middle of the sky) up to 60 degrees (the sky's top edge, at its designed
# place on the page: 630 twips down, 5468 twips high, 8400 wide from 120). Along the middle
# column such a view puts altitude h at 2 tan((h - 30) / 2) from its centre.
# With a folder as second argument, the screenshot is left there.
set -u
programmamap=$1
afdrukken=${2:-}
werk=$(mktemp -d)
trap 'rm -rf "$werk"' EXIT
. "$(dirname "$0")/gemeen.sh"

start_programma "$programmamap"

huidig=""

huidig=$(wacht 'STERRENPAD - MENU$' "" 30) || fout "het menu verschijnt niet"
sleep 1
# From the name box Shift+Tab goes back to the last topic row, the observing topic; its first
# page gives its button the first focus.
naar 'HEMELTUUR  -  KIJKEN' "kijken: eerste pagina" shift+Tab Return
naar 'HEMELTUUR  -  VANAVOND' "de hemel van vanavond" Return
# Tab to the town list, type the town's name; the arrow keys turn the view wherever the focus is.
toets Tab
xdotool type --delay 150 Groningen
sleep 0.5
toets Left Left Left Left
sleep 1.5
# The window's client area where the X server has it (xdotool's position counts the frame in).
eval "$(xwininfo -id "$huidig" | awk '/Absolute upper-left X:/ { print "X=" $4 } /Absolute upper-left Y:/ { print "Y=" $4 }
    /Width:/ { print "WIDTH=" $2 } /Height:/ { print "HEIGHT=" $2 }')"
import -window root "$werk/scherm.png" || fout "geen schermafdruk"
[ -z "$afdrukken" ] || cp "$werk/scherm.png" "$afdrukken/hemel_noorden.png"
kill $programma $wm 2>/dev/null

breedte=$(awk -F'\t' '$1 == "Groningen" { print $3 }' "$programmamap/Data/plaatsen.txt")
[ -n "$breedte" ] || fout "Groningen staat niet in Data/plaatsen.txt"
echo "venster ${WIDTH}x${HEIGHT}+${X}+${Y}, breedte van Groningen $breedte"

convert "$werk/scherm.png" -depth 8 rgb:"$werk/scherm.rgb" || fout "schermafdruk niet te lezen"
python3 - "$werk/scherm.rgb" "$(identify -format '%w %h' "$werk/scherm.png")" "$WIDTH" "$HEIGHT" "$X" "$Y" "$breedte" <<'EOF' || exit 1
import math
import sys

bestand, maat, W, H, X, Y, breedte = sys.argv[1:]
bw, bh = map(int, maat.split())
W, H, X, Y, breedte = int(W), int(H), int(X), int(Y), float(breedte)
data = open(bestand, "rb").read()

def kleur(x, y):
    i = 3 * (y * bw + x)
    return tuple(data[i:i + 3])

# The page: 809 x 561 design pixels, uniformly scaled to fit the window, centred.
s = min(W / 809, H / 561)
links, boven = X + (W - 809 * s) / 2, Y + (H - 561 * s) / 2
hx0, hy0 = links + 120 / 15 * s, boven + 630 / 15 * s
hb, hh = 8400 / 15 * s, 5468 / 15 * s

ring = (0xFF, 0xD2, 0x3C)
punten = [(x, y) for y in range(int(hy0), int(hy0 + hh)) for x in range(int(hx0), int(hx0 + hb)) if kleur(x, y) == ring]
if len(punten) < 20:
    sys.exit("FOUT: geen ring om de Poolster te zien (%d punten)" % len(punten))
rx = sum(p[0] for p in punten) / len(punten)
ry = sum(p[1] for p in punten) / len(punten)

midden = int(hx0 + hb / 2)
grond = (22, 30, 22)
horizon = next((y for y in range(int(hy0), int(hy0 + hh)) if kleur(midden, y) == grond), None)
if horizon is None:
    sys.exit("FOUT: geen grond onder de hemel")
# The ground starts under the horizon line, which is drawn 1.2 design pixels wide on it.
horizon -= 0.6 * s
ym = (hy0 + horizon) / 2
hoogte = 30 + 2 * math.degrees(math.atan((ym - ry) / (horizon - ym) * math.tan(math.radians(15))))
print("schaal %.3f, ring op %.1f, %.1f (%d punten), horizon op %.1f: de Poolster staat %.2f graden hoog"
      % (s, rx, ry, len(punten), horizon, hoogte))
if abs(rx - midden) > hb * 0.05:
    sys.exit("FOUT: de Poolster staat niet in het noorden, recht vooruit")
if abs(hoogte - breedte) > 1.0:
    sys.exit("FOUT: de Poolster staat %.2f graden hoog, niet op de breedte van de plaats (%.2f)" % (hoogte, breedte))
print("de Poolster staat op de breedte van de plaats")
EOF
