#!/usr/bin/env bash
# Runs one fuzz target for as long as asked:
#
#     scripts/fuzz.sh                        lists the targets
#     scripts/fuzz.sh TARGET [SECONDS] [libFuzzer options...]
#
# Builds the sanitizer build (build/sanitize, clang) first. Without SECONDS, or with 0, it runs until
# stopped (Ctrl-C). New inputs go to build/sanitize/fuzz-corpus/TARGET, crashes to
# build/sanitize/fuzz-artifacts/; the seeds in fuzz/corpus/TARGET are read but never changed. Rerun a crash
# with build/sanitize/fuzz_TARGET FILE.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/sanitize-env.sh"

targets=()
for source_file in "$root"/fuzz/*Fuzz.cpp; do
    name="$(basename "$source_file" Fuzz.cpp)"
    targets+=("$name")
done
if [ "$#" -eq 0 ]; then
    echo "usage: scripts/fuzz.sh TARGET [SECONDS] [libFuzzer options...]"
    echo "targets: ${targets[*]}"
    exit 0
fi
target="$1"
seconds="${2:-0}"
shift $(( $# >= 2 ? 2 : 1 ))
if [[ ! " ${targets[*]} " =~ " $target " ]]; then
    echo "unknown fuzz target \"$target\" (targets: ${targets[*]})" >&2
    exit 2
fi
if ! [[ "$seconds" =~ ^[0-9]+$ ]]; then
    echo "SECONDS must be a whole number, not \"$seconds\"" >&2
    exit 2
fi

"$root/scripts/install-packages.sh"
cmake -S "$root" -B "$sanitize_build" "${sanitize_cmake_args[@]}" > /dev/null
cmake --build "$sanitize_build" -j"$(nproc)" --target "fuzz_$target"
mkdir -p "$sanitize_build/fuzz-corpus/$target" "$sanitize_build/fuzz-artifacts"
exec "$sanitize_build/fuzz_$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=3072 \
    -print_final_stats=1 -artifact_prefix="$sanitize_build/fuzz-artifacts/$target-" "$@" \
    "$sanitize_build/fuzz-corpus/$target" "$root/fuzz/corpus/$target"
