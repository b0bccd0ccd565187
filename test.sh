#!/bin/sh
# Installs what is missing, builds Sterrenpad and runs the whole test suite headless, twice: the
# normal build in build/, then the same suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/, where the first report of either, or a leak that
# tests/lsan.supp does not name, fails the test it happens in.
# The content sweep (tst_veeg) runs in the normal build only: it walks the same screens 276
# times and would take most of an hour there. So does the keyboard-only walk under Xvfb
# (rooktest_toetsenbord): it types at a fixed pace, which a program slowed down several times
# by the sanitizers does not keep up with; its keys and focus code run under the sanitizers in
# tst_toegang. The packaging test (pakkettest) too: it builds its own package, without the
# sanitizers, so it would only repeat the first run's.
# Arguments go to both ctest runs; SP_SANITIZERS=nee leaves the second run out.
set -e
hier=$(cd "$(dirname "$0")" && pwd)
"$hier/tools/installeer.sh"

# ccache, when it is there, makes a second build cheap.
starter=""
if command -v ccache >/dev/null 2>&1; then
    starter="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$hier}"
fi

cmake -S "$hier" -B "$hier/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $starter
cmake --build "$hier/build"
(cd "$hier/build" && ctest --output-on-failure "$@")

[ "${SP_SANITIZERS:-ja}" = nee ] && exit 0

cmake -S "$hier" -B "$hier/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSP_SANITIZE=ON $starter
cmake --build "$hier/build-asan"
# The complete unwinder for leaks: the suppressions name functions inside libraries built
# without frame pointers.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:fast_unwind_on_malloc=0:strict_init_order=1:check_initialization_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$hier/tests/lsan.supp:print_suppressions=0"
cd "$hier/build-asan"
ctest --output-on-failure -E '^(tst_veeg|rooktest_toetsenbord|bank_snel|pakkettest)$' "$@"
