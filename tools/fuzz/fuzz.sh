#!/bin/sh
# Builds a fuzz target with clang's libFuzzer and AddressSanitizer (in build-fuzz/) and lets it
# explore, starting from the corpus beside it in the tests.
# Usage: tools/fuzz/fuzz.sh <target> <folder under tests/> [seconds] [longest input]
# (default 60 seconds and 4096 bytes). The scripts beside this one call it for each target.
# Needs Debian's clang and libclang-rt-14-dev besides the packages of debian-packages.txt.
set -e
doel=$1
map=$2
hier=$(cd "$(dirname "$0")/../.." && pwd)
bouw="$hier/build-fuzz"
cmake -S "$hier" -B "$bouw" -G Ninja -DSP_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,fuzzer-no-link -fno-omit-frame-pointer"
cmake --build "$bouw" --target "$doel"
corpus=$(mktemp -d)
cp "$hier/tests/$map/fuzz_corpus/"* "$corpus"/
QT_QPA_PLATFORM=offscreen "$bouw/tests/$map/$doel" -max_total_time="${3:-60}" -max_len="${4:-4096}" \
    -rss_limit_mb=4096 "$corpus"
echo "Nieuwe invoer staat in $corpus; minimaliseer (-merge=1) en kopieer wat een fout vond naar tests/$map/fuzz_corpus."
