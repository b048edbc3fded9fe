#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) and starts it. Arguments go to the game
# (see ./build/release/tilvane --help).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/release"

"$root/scripts/install-packages.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTILVANE_TESTS=OFF -DTILVANE_BENCH=OFF
cmake --build "$build" -j"$(nproc)"
exec "$build/tilvane" "$@"
