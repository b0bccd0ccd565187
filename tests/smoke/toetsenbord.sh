#!/bin/sh
# A walk through the real program in a real window (Xvfb with openbox) with the keyboard alone:
# the menu, a name typed, the solar-system topic page by page with a clip screen, the glossary (a word looked up and
# its meaning shown) and back, the orbit screen from its page and back, the universe topic to its
# chapter index and a chapter chosen with the arrow keys, the observing topic, and the close icon,
# the farewell and the end of the program. Windows are recognised by their titles; a new page of
# the same topic is a new window with the same title.
# With a folder as second argument, screenshots of the focus mark are left there.
set -u
programmamap=$1
afdrukken=${2:-}
werk=$(mktemp -d)
trap 'rm -rf "$werk"' EXIT
. "$(dirname "$0")/gemeen.sh"

start_programma "$programmamap"

huidig=""
afdruk() {  # name
    [ -n "$afdrukken" ] || return 0
    sleep 0.5
    import -window root "$afdrukken/$1.png"
}
# Light yellow pixels (#FFFFC0) on the screen.
lichtgeel() {
    import -window root "$werk/scherm.png" || fout "geen schermafdruk"
    convert "$werk/scherm.png" -fill black +opaque '#FFFFC0' -fill white -opaque '#FFFFC0' \
        -colorspace gray -format '%[fx:round(mean*w*h)]' info:
}

ALGEMEEN='STERRENPAD  -  ALGEMEEN$'
HEELAL='STERRENPAD -  HET HEELAL EN DE STERRENSTELSELS$'
HEMEL='HEMELTUUR  -  KIJKEN'
MENU='STERRENPAD - MENU$'

huidig=$(wacht "$MENU" "" 30) || fout "het menu verschijnt niet"
echo "menu gezien"
sleep 1
xdotool windowactivate --sync "$huidig" >/dev/null 2>&1
sleep 0.4
# The caret is in the name box.
xdotool type --delay 120 Noor
# Shift+Tab goes back from the name box to the last topic row; the arrows go up to the first.
toets shift+Tab Up Up
afdruk menu_onderwerp
naar "$ALGEMEEN" "zonnestelsel: eerste pagina" Return
# Its button "Toon het eens" has the first focus and opens a clip screen; back with its last icon.
naar "$ALGEMEEN" "filmscherm" Return
naar "$ALGEMEEN" "zonnestelsel: eerste pagina weer" shift+Tab Return
# Every page: Shift+Tab from the first focus reaches the toolbar's last icon, "next".
naar "$ALGEMEEN" "zonnestelsel: tweede pagina" shift+Tab Return

# The glossary from the second page: the icon before "next".
toets shift+Tab shift+Tab
afdruk les_woordenlijsticoon
pagina=$huidig
naar 'STERRENPAD - WOORDENLIJST$' "woordenlijst" Return
sleep 0.5
voor=$(lichtgeel)
# Typing brings a word into view, Down chooses it, Enter presses "ZOEKEN".
toets m a Down Return
sleep 1
na=$(lichtgeel)
afdruk woordenlijst_betekenis
echo "licht geel voor en na ZOEKEN: $voor, $na"
[ $((na - voor)) -gt 30000 ] || fout "de betekenis verschijnt niet"
echo "betekenis gezien"
# Back: the glossary's last icon.
toets shift+Tab Return
i=0
while xdotool search --onlyvisible --name 'STERRENPAD - WOORDENLIJST$' >/dev/null 2>&1; do
    [ $i -lt 50 ] || fout "de woordenlijst gaat niet dicht"
    sleep 0.1; i=$((i + 1))
done
huidig=$pagina
echo "terug op de pagina"

# The orbit screen: the focus came back to the glossary icon; Tab, Tab reaches "banen ?".
naar 'DE OMLOOPBAAN' "omloopbanen" Tab Tab Return
toets Return
afdruk omloop_banen
naar "$ALGEMEEN" "zonnestelsel: tweede pagina opnieuw" shift+Tab Return
for pagina in derde vierde vijfde zesde; do
    naar "$ALGEMEEN" "zonnestelsel: $pagina pagina" shift+Tab Return
done
naar "$MENU" "menu" shift+Tab Return

# The universe: the next row down, six pages to the chapter index.
naar "$HEELAL" "heelal: pagina 1" Down Return
for n in 2 3 4 5 6 7; do
    naar "$HEELAL" "heelal: pagina $n" shift+Tab Return
done
# The index: Tab to the first entry, Down to the second, Enter opens chapter 2.
toets Tab Down
afdruk inhoud_hoofdstuk2
naar "$HEELAL" "heelal: hoofdstuk 2" Return
naar "$HEELAL" "heelal: hoofdstuk 2, pagina 2" shift+Tab Return
naar "$HEELAL" "heelal: inhoud" shift+Tab Return
naar "$MENU" "menu" shift+Tab Return

# Watching the sky: the row below, four pages.
naar "$HEMEL" "hemel: pagina 1" Down Return
for n in 2 3 4; do
    naar "$HEMEL" "hemel: pagina $n" shift+Tab Return
done
naar "$MENU" "menu" shift+Tab Return

# The close icon: from the last topic row, Tab goes round to the name box, the level (one stop
# for both options) and the
# toolbar.
toets Tab Tab Tab Tab Tab Tab Tab
afdruk menu_sluiten
naar '^  STERRENPAD$' "afscheid" Return
wacht_op_einde
