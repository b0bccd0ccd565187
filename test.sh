#!/bin/sh
# Installs what is missing, builds Sterrenpad and runs the whole test suite headless.
set -e
hier=$(cd "$(dirname "$0")" && pwd)
"$hier/tools/installeer.sh"
cmake -S "$hier" -B "$hier/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$hier/build"
cd "$hier/build"
ctest --output-on-failure "$@"
