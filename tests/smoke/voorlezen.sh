#!/bin/sh
# Reading aloud in the real program, in a real window (Xvfb with openbox) with a sound device (run
# under tests/media/met_geluid.sh): the first lesson page by the keyboard, the music switched off
# with its icon, Tab back to the lesson text, the reading key. A screenshot shows the word being
# read marked, the sound of the voice reaches the silent sink, and Escape takes the mark away.
# With a folder as second argument, the screenshots are left there.
set -u
programmamap=$1
afdrukken=${2:-}
werk=$(mktemp -d)
trap 'rm -rf "$werk"' EXIT
. "$(dirname "$0")/gemeen.sh"

start_programma "$programmamap"

huidig=""
# Pixels of the mark behind a word on a dark page (#000090).
merkpixels() {  # picture
    convert "$1" -fill black +opaque '#000090' -fill white -opaque '#000090' \
        -colorspace gray -format '%[fx:round(mean*w*h)]' info:
}

huidig=$(wacht 'STERRENPAD - MENU$' "" 30) || fout "het menu verschijnt niet"
echo "menu gezien"
sleep 1
# From the name box back to the topic rows, up to the first, and open it.
naar 'STERRENPAD  -  ALGEMEEN$' "de eerste pagina" shift+Tab Up Up Return
sleep 0.4
# The first focus is the button "Toon het eens"; Tab goes on to the music icon, which switches the
# music off, so that what the sink hears is the voice alone.
toets Tab Return
sleep 0.5
# Back over the button to the lesson text, and the reading key.
toets shift+Tab shift+Tab F9
timeout 2 parec -d stil.monitor --raw --format=s16le --channels=1 --rate=16000 >"$werk/klank.raw" 2>/dev/null
import -window root "$werk/lezen.png" || fout "geen schermafdruk"
[ -z "$afdrukken" ] || cp "$werk/lezen.png" "$afdrukken/voorlezen_les.png"
merk=$(merkpixels "$werk/lezen.png")
echo "pixels van het merk tijdens het lezen: $merk"
[ "$merk" -gt 200 ] || fout "geen woord gemarkeerd"
luidst=$(python3 -c '
import sys, array
a = array.array("h"); a.frombytes(open(sys.argv[1], "rb").read()[: (1 << 20) & ~1])
print(max((abs(x) for x in a), default=0))' "$werk/klank.raw")
echo "luidste monster op de stille uitgang: $luidst"
[ "$luidst" -gt 1000 ] || fout "de stem bereikt de geluidsuitgang niet"
toets Escape
sleep 0.5
import -window root "$werk/gestopt.png" || fout "geen schermafdruk"
merk=$(merkpixels "$werk/gestopt.png")
echo "pixels van het merk na Escape: $merk"
[ "$merk" -lt 20 ] || fout "het merk blijft na Escape"
kill $programma $wm 2>/dev/null
wait $programma 2>/dev/null
echo "voorlezen gezien en gehoord"
