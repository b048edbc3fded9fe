#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal build, and a clang build with the
# address and undefined-behaviour sanitizers, which also runs each fuzz target briefly. Stops at the first
# failure.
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

# The sanitizer build also runs every fuzz target for a short fixed time (fuzz.* tests).
source "$root/scripts/sanitize-env.sh"
build_and_test "$sanitize_build" "${sanitize_cmake_args[@]}"
