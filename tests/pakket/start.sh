#!/bin/sh
# Starts the unpacked program (<root>/usr/bin/sterrenpad) from an empty folder with a fresh
# HOME, under the openbox window manager, as a desktop menu would. Expects the intro and the
# menu, no dialog window (a message box), and the per-user working folder with its links.
#   start.sh <scratch root> <temporary folder>
set -u
wortel=$1
tmp=$2
home="$tmp/home"
leeg="$tmp/leeg"
mkdir -p "$home" "$leeg"
logboek="$tmp/programma.log"

openbox >/dev/null 2>&1 &
wm=$!
sleep 1
(cd "$leeg" && HOME="$home" QT_QPA_PLATFORM=xcb exec env -u XDG_CACHE_HOME "$wortel/usr/bin/sterrenpad") >"$logboek" 2>&1 &
programma=$!

stop() { kill "$programma" "$wm" 2>/dev/null; wait "$programma" 2>/dev/null; }
fout() { echo "FOUT: $1"; stop; cat "$logboek"; exit 1; }

# A message box would be a dialog window.
geen_dialoog() {
    for w in $(xdotool search --onlyvisible --name '.*' 2>/dev/null); do
        if xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG; then
            fout "een dialoogvenster verschijnt: '$(xdotool getwindowname "$w")'"
        fi
    done
}
wacht_op_venster() {  # title pattern, seconds
    i=0
    while [ $i -lt $(($2 * 5)) ]; do
        kill -0 "$programma" 2>/dev/null || fout "het programma is gestopt"
        geen_dialoog
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
        sleep 0.2; i=$((i + 1))
    done
    return 1
}

wacht_op_venster 'KOSMIDO - MENU$' 15 || fout "het intro verschijnt niet"
echo "intro gezien"
wacht_op_venster 'STERRENPAD - MENU$' 15 || fout "het menu verschijnt niet"
echo "menu gezien"
# The music starts with the menu; a failure would show now.
i=0
while [ $i -lt 15 ]; do geen_dialoog; sleep 0.2; i=$((i + 1)); done

eigen="$home/.cache/sterrenpad"
[ -d "$eigen" ] && [ ! -L "$eigen" ] || fout "geen eigen werkmap $eigen"
[ "$(stat -c %a "$eigen")" = 700 ] || fout "de eigen werkmap is niet 0700"
for map in Geluid Beeld2 Data; do
    [ "$(readlink "$eigen/$map")" = "$wortel/usr/share/sterrenpad/$map" ] ||
        fout "$map in de werkmap wijst naar '$(readlink "$eigen/$map")'"
done
[ "$(readlink "/proc/$programma/cwd")" = "$eigen" ] ||
    fout "het programma werkt in '$(readlink "/proc/$programma/cwd")'"
[ -z "$(ls -A "$leeg")" ] || fout "het programma schreef in de map waar het gestart werd: $(ls -A "$leeg")"
[ ! -e "$eigen/temp.gif" ] || fout "temp.gif bleef achter"
echo "eigen werkmap in orde: $(ls "$eigen" | tr '\n' ' ')"
stop
exit 0
