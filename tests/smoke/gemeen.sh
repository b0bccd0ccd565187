# What the real-window tests share; sourced after `set -u`. The caller sets $werk to a folder of
# its own (the program's output goes to $werk/log).

# Starts openbox, then the program (its folder first) from its own folder, or from the folder
# given second, with what follows as arguments of env (settings for the program alone): sets $wm
# and $programma.
start_programma() {
    openbox >/dev/null 2>&1 &
    wm=$!
    sleep 1
    map=$1
    cd "${2:-$1}" || exit 1
    shift
    [ $# -eq 0 ] || shift
    env "$@" "$map/sterrenpad" >"$werk/log" 2>&1 &
    programma=$!
}

fout() { echo "FOUT: $1"; kill $programma $wm 2>/dev/null; cat "$werk/log"; exit 1; }

# Waits for a visible window whose title matches and that is not the window given; prints its id.
wacht() {  # title pattern, window that does not count (or ""), seconds
    i=0
    while [ $i -lt $(($3 * 10)) ]; do
        for w in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
            if [ "$w" != "$2" ]; then echo "$w"; return 0; fi
        done
        sleep 0.1; i=$((i + 1))
    done
    return 1
}

# After the farewell the program must end by itself, with code 0.
wacht_op_einde() {
    i=0
    while kill -0 $programma 2>/dev/null; do
        [ $i -lt 100 ] || fout "het programma stopt niet na het afscheid"
        sleep 0.1; i=$((i + 1))
    done
    wait $programma
    code=$?
    kill $wm 2>/dev/null
    [ $code -eq 0 ] || fout "het programma stopte met code $code"
    echo "programma netjes gestopt"
}

# Keys to the present window ($huidig), once it has the focus.
toets() {
    xdotool windowactivate --sync "$huidig" >/dev/null 2>&1
    sleep 0.4
    xdotool key --delay 120 "$@"
}

# Keys that lead to another window: waits for it and makes it the present one ($huidig).
naar() {  # title pattern, description, keys...
    patroon=$1; wat=$2; shift 2
    oud=$huidig
    toets "$@"
    huidig=$(wacht "$patroon" "$oud" 10) || fout "$wat verschijnt niet"
    # A new window first finishes its load step and takes its first focus.
    sleep 0.6
    echo "$wat"
}
