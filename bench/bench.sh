#!/bin/bash
# Sterrenpad's benchmarks, each figure side by side with its peer in the same run.
#
#   bench/bench.sh            every figure, several runs after a warm-up (about 8 minutes)
#   bench/bench.sh --snel     one run of each figure, short idle times: only shows that it works
#   bench/bench.sh --runs N   N runs per figure
#
# Builds what it needs in bench/build (Release), starts Xvfb (1280 x 800) with openbox unless
# BENCH_DISPLAY names a display to use, prints the table and writes it to bench/laatste.md.
set -euo pipefail
# As on a pupil's desktop, the programs run with a session bus (Qt asks it for the screen reader's
# bus when a window is first made; without one, it tries to launch one on every start).
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
    exec dbus-run-session -- "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
fi
hier=$(cd "$(dirname "$0")" && pwd)
wortel=$(dirname "$hier")
bouw=${BENCH_BOUW:-$hier/build}  # BENCH_BOUW: another build folder of this tree
runs=7
stil_s=10
wandelingen=10
snel=0
while [ $# -gt 0 ]; do
    case "$1" in
        --snel) snel=1; runs=1; stil_s=1; wandelingen=1 ;;
        --runs) runs=$2; shift ;;
        *) echo "usage: $0 [--snel] [--runs N]" >&2; exit 2 ;;
    esac
    shift
done

# ccache may share its cache between clones: paths are taken relative to this tree.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$wortel}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
if [ ! -f "$bouw/build.ninja" ] && [ ! -f "$bouw/Makefile" ]; then
    cmake -S "$wortel" -B "$bouw" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null
fi
cmake --build "$bouw" -j2 --target sterrenpad sterrenbank kaal_venster kaal_tekst venstertijd deuntje_wav inhoud >/dev/null
prog=$bouw/sterrenpad
bank=$bouw/bench/sterrenbank

uitvoer=$(mktemp -d)
pids=()
opruimen() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$uitvoer"
}
trap opruimen EXIT

if [ -n "${BENCH_DISPLAY:-}" ]; then
    export DISPLAY=$BENCH_DISPLAY
else
    nummer=$((90 + RANDOM % 400))
    Xvfb ":$nummer" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    pids+=($!)
    export DISPLAY=":$nummer"
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    openbox >/dev/null 2>&1 &
    pids+=($!)
    sleep 1
fi
export QT_QPA_PLATFORM=xcb QT_MEDIA_BACKEND=gstreamer
r=$uitvoer/ruw.txt
echo "# $(date -u '+%Y-%m-%d %H:%M UTC'), load $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores" >"$r"

echo "start ..." >&2
# Every start begins after the same pause, and the three take turns at going first: a start that
# follows another at once finds the machine warm and is faster than one after a pause (on the
# 15-core machine 1.24 against 1.44 times the bare window for the same program).
start_van() {
    case $1 in
        0) (cd "$prog" && "$bouw/bench/venstertijd" ./sterrenpad) ;;
        1) "$bouw/bench/venstertijd" "$bouw/bench/kaal_venster" ;;
        2) "$bouw/bench/venstertijd" "$bouw/bench/kaal_tekst" ;;
    esac
}
for i in $(seq 0 "$runs"); do  # run 0 is the warm-up
    tijden=()
    for k in 0 1 2; do
        j=$(((k + i) % 3))
        sleep 0.3
        tijden[$j]=$(start_van "$j")
    done
    [ "$i" -gt 0 ] && echo "start ${tijden[0]} ${tijden[1]} ${tijden[2]}" >>"$r"
done

echo "gif ..." >&2
"$bank" gif "$runs" >>"$r"

echo "geheugen ..." >&2
# The real program as a pupil starts it, from its folder: splash, intro, menu; the resident size
# 4 s after the menu shows, the start tune playing.
for i in $(seq 1 $(( snel ? 1 : 3 ))); do
    (cd "$prog" && exec ./sterrenpad) >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 400); do
        xdotool search --onlyvisible --name 'STERRENPAD - MENU$' >/dev/null 2>&1 && break
        sleep 0.1
    done
    sleep 4
    echo "echt $(awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status")" >>"$r"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
done

echo "eerste wandeling ..." >&2
# The first walk of a fresh process, as a pupil sees the pages: one process per run.
for i in $(seq 1 "$runs"); do
    (cd "$prog" && "$bank" wandel 0) 2>/dev/null | sed -n 's/^koud /eerste /p; s/^onderwerp koud /onderwerp eerste /p; s/^zijreis koud /zijreis eerste /p' >>"$r"
done

echo "wandel ..." >&2
(cd "$prog" && "$bank" wandel "$wandelingen") >>"$r" 2>/dev/null

echo "hemel ..." >&2
(cd "$prog" && "$bank" hemel "$runs") >>"$r" 2>/dev/null

echo "stil ..." >&2
leeg=$uitvoer/leeg
mkdir -p "$leeg"
(cd "$leeg" && "$bank" stil "$stil_s") >>"$r" 2>/dev/null

echo "muziek ..." >&2
(cd "$prog" && "$bank" muziek "$runs") >>"$r" 2>/dev/null

echo "voorlezen ..." >&2
(cd "$prog" && "$bank" voorlezen "$runs") >>"$r" 2>/dev/null

echo "luidheid ..." >&2
# Each tune rendered through the program's own synthesizer (same code, settings and gain).
for tune in "$prog"/Geluid/*.mid; do
    wav=$uitvoer/tune.wav
    "$bouw/bench/deuntje_wav" "$tune" "$wav"
    meting=$(ffmpeg -nostats -hide_banner -i "$wav" -af ebur128=peak=true -f null - 2>&1 |
        awk '/Integrated loudness:/ { s = 1 } s && /I:/ { i = $2 } /True peak:/ { t = 1 } t && /Peak:/ { p = $2 } END { print i, p }')
    echo "luid $(basename "$tune") $meting" >>"$r"
    [ "$snel" = 1 ] && break
done

if [ "$snel" = 1 ]; then
    python3 "$hier/tabel.py" "$r"
else
    python3 "$hier/tabel.py" "$r" | tee "$hier/laatste.md"
fi
