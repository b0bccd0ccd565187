#!/bin/sh
# Runs a test with a sound device: a PulseAudio daemon of its own (nothing else connects to it)
# with one silent sink. Skipped (77) where PulseAudio is not installed.
#   met_geluid.sh COMMAND [ARGUMENTS...]
command -v pulseaudio >/dev/null 2>&1 || { echo "pulseaudio is not installed: skipped"; exit 77; }
map=$(mktemp -d)
HOME=$map XDG_CONFIG_HOME=$map PULSE_RUNTIME_PATH=$map/run PULSE_STATE_PATH=$map/state \
    pulseaudio -n --daemonize=no --use-pid-file=no --exit-idle-time=-1 --realtime=no \
    --high-priority=no --log-target=file:"$map/log" \
    --load="module-native-protocol-unix auth-anonymous=1 socket=$map/sok" \
    --load="module-null-sink sink_name=stil" &
daemon=$!
trap 'kill $daemon 2>/dev/null; wait $daemon 2>/dev/null; rm -rf "$map"' EXIT
i=0
while [ ! -S "$map/sok" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
[ -S "$map/sok" ] || { echo "PulseAudio did not start:"; cat "$map/log"; exit 1; }
PULSE_SERVER=unix:$map/sok STERRENPAD_TEST_APPARAAT=1 "$@"
