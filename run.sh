#!/bin/sh
# Installs what is missing, builds Sterrenpad and starts it from its program folder.
set -e
hier=$(cd "$(dirname "$0")" && pwd)
"$hier/tools/installeer.sh"
cmake -S "$hier" -B "$hier/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$hier/build"
cd "$hier/build/sterrenpad"
exec ./sterrenpad
