#!/bin/sh
# Starts the real program in a real window (Xvfb with the openbox window manager), waits for the
# main menu, closes it with Alt+F4 and expects the program to end by itself after the farewell
# screen. It is started from a pupil's home folder that holds a temp.gif of the pupil's own, with
# a folder of the pupil's where the per-user working folder's link to the tunes belongs: the
# program works from a private temporary folder, leaves the pupil's files alone, and the
# temporary folder is gone once the program has ended.
set -u
programmamap=$1
werk=$(mktemp -d)
trap 'rm -rf "$werk"' EXIT
. "$(dirname "$0")/gemeen.sh"

wacht_op_venster() { wacht "$1" "" "$2" >/dev/null; }  # title pattern, seconds

# The splash screen: the untitled window that Qt names after the program ("Sterrenpad", in
# _NET_WM_NAME; its WM_NAME is empty), a
# splash window without a frame, in the shape of its design (8520 x 5055 twips, at least
# 568 x 337 pixels). The menu and the window manager's frames do not match all three.
splash_te_zien() {
    for w in $(xdotool search --onlyvisible --name '.*' 2>/dev/null); do
        [ "$(xdotool getwindowname "$w" 2>/dev/null)" = Sterrenpad ] || continue
        xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_SPLASH || continue
        rand=$(xprop -id "$w" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p')
        case "$rand" in "" | "0, 0, 0, 0") ;; *) continue ;; esac
        maat=$(xwininfo -id "$w" 2>/dev/null | awk '/Width:/ { b = $2 } /Height:/ { h = $2 } END { print b, h }')
        set -- $maat
        [ $# -eq 2 ] || continue
        [ "$1" -ge 568 ] && [ "$2" -ge 337 ] || continue
        # width / height within 2 % of 8520 / 5055
        [ $(($1 * 5055 * 100)) -ge $(($2 * 8520 * 98)) ] && [ $(($1 * 5055 * 100)) -le $(($2 * 8520 * 102)) ] && return 0
    done
    return 1
}

thuis="$werk/thuis"
mkdir -p "$thuis/.cache/sterrenpad/Geluid" "$werk/tmp"
echo "van de leerling" >"$thuis/temp.gif"
echo "eigen deuntje" >"$thuis/.cache/sterrenpad/Geluid/eigen.mid"
leerling_ongemoeid() {
    [ "$(cat "$thuis/temp.gif")" = "van de leerling" ] || fout "temp.gif van de leerling is veranderd of weg"
    [ "$(cat "$thuis/.cache/sterrenpad/Geluid/eigen.mid")" = "eigen deuntje" ] || fout "eigen.mid is veranderd"
}
start_programma "$programmamap" "$thuis" -u XDG_CACHE_HOME HOME="$thuis" TMPDIR="$werk/tmp"

i=0
until splash_te_zien; do
    [ $i -lt 50 ] || fout "het openingsscherm verschijnt niet"
    sleep 0.1; i=$((i + 1))
done
echo "openingsscherm gezien"
wacht_op_venster 'KOSMIDO - MENU' 6 || fout "het intro verschijnt niet"
wacht_op_venster 'STERRENPAD - MENU' 8 || fout "het menu verschijnt niet"
echo "menu gezien"
werkmap=$(readlink "/proc/$programma/cwd")
case "$werkmap" in "$werk"/tmp/sterrenpad-??????) ;; *) fout "het programma werkt in '$werkmap'" ;; esac
[ "$(stat -c %a "$werkmap")" = 700 ] || fout "de tijdelijke werkmap is niet 0700"
[ -z "$(ls -A "$werkmap" | grep -vx -e Geluid -e Beeld2 -e Data)" ] || fout "in de werkmap staat $(ls -A "$werkmap")"
leerling_ongemoeid
echo "tijdelijke werkmap in orde"
# The window manager turns Alt+F4 into a close request; on a busy machine the key may come
# before the window has the focus, so it is tried a few times.
gesloten=nee
for poging in 1 2 3 4; do
    venster=$(xdotool search --onlyvisible --name 'STERRENPAD - MENU' | head -n 1)
    [ -n "$venster" ] || break
    xdotool windowactivate --sync "$venster" >/dev/null 2>&1
    sleep 0.5
    xdotool key alt+F4
    if wacht_op_venster '^  STERRENPAD$' 3; then gesloten=ja; break; fi
done
[ "$gesloten" = ja ] || wacht_op_venster '^  STERRENPAD$' 1 || fout "het afscheidsscherm verschijnt niet"
echo "afscheid gezien"
wacht_op_einde
leerling_ongemoeid
# (Qt and the sound libraries keep their own things in TMPDIR.)
for over in "$werk"/tmp/sterrenpad-*; do
    [ ! -e "$over" ] || fout "na het einde staat nog $over, met: $(ls -A "$over")"
done
echo "tijdelijke werkmap opgeruimd"
