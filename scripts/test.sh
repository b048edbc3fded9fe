#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal build, and a build with the
# address and undefined-behaviour sanitizers. Stops at the first failure.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"

"$root/scripts/install-packages.sh"

build_and_test() {
    local build="$1"
    shift
    echo "== $(basename "$build"): configure, build, test"
    cmake -S "$root" -B "$build" "$@"
    cmake --build "$build" -j"$jobs"
    ctest --test-dir "$build" -j"$jobs" --output-on-failure
}

build_and_test "$root/build/test" -DCMAKE_BUILD_TYPE=Debug

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0"
build_and_test "$root/build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DTILVANE_SANITIZE=ON -DTILVANE_BENCH=OFF
