#!/bin/sh
# Fuzzes the question bank's reader and the draw of a round with clang's libFuzzer and
# AddressSanitizer.
# Usage: tools/fuzz/fuzz_vragen.sh [seconds]   (default 60)
exec "$(dirname "$0")/fuzz.sh" fuzz_vragen quiz "${1:-60}" 16384
