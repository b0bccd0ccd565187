#!/bin/sh
# Fuzzes the question bank's reader and the draw of a round with clang's libFuzzer and
# AddressSanitizer.
# Usage: tools/fuzz/fuzz_vragen.sh [seconds]   (default 60)
# Needs Debian's clang and libclang-rt-14-dev besides the packages of debian-packages.txt.
set -e
hier=$(cd "$(dirname "$0")/../.." && pwd)
bouw="$hier/build-fuzz"
cmake -S "$hier" -B "$bouw" -G Ninja -DSP_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,fuzzer-no-link -fno-omit-frame-pointer"
cmake --build "$bouw" --target fuzz_vragen
corpus=$(mktemp -d)
cp "$hier"/tests/quiz/fuzz_corpus/* "$corpus"/
"$bouw/tests/quiz/fuzz_vragen" -max_total_time="${1:-60}" -max_len=16384 -rss_limit_mb=4096 "$corpus"
echo "Nieuwe invoer staat in $corpus; minimaliseer (-merge=1) en kopieer wat een fout vond naar tests/quiz/fuzz_corpus."
