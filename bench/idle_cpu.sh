#!/usr/bin/env bash
# The share of a core a still window takes: the game's real window on a virtual X server (SDL's software
# renderer), left alone on the home screen and on a game screen for SECONDS at 540 × 960 and 1080 × 1920.
# Beside each figure, from the same run: the floor program (clear, copy one picture-sized texture, present)
# paced at the same 60 frames a second, which is what showing every frame again would cost at the least,
# and the goal of 5 % of a core.
#
#   bench/idle_cpu.sh [BUILD_DIR (build/release)] [SECONDS (20)]
set -euo pipefail
build=${1:-build/release}
seconds=${2:-20}
tilvane=$build/tilvane
frames=$build/render_frame_times
[ -x "$tilvane" ] && [ -x "$frames" ] || { echo "build $tilvane and $frames first" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "needs Xvfb" >&2; exit 2; }

work=$(mktemp -d)
xvfb="" app=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 5 -screen 0 1200x2000x24 -nolisten tcp 5>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not come up: $(cat "$work/xvfb.log")" >&2; exit 2; }
export DISPLAY=":$(head -1 "$work/display")" SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy

# A returning player: no tutorial and no consent question over the screens measured.
printf 'set-pref tutorialShown int 1\nset-pref consentVerified int 1\nset-pref consentAllowed int 1\n' |
    "$tilvane" --headless --data-dir "$work/data" --script - >/dev/null

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)

# still SIZE [OPTION...]: the window's share of a core over the measured seconds, after it settles.
still() {
    local size=$1
    shift
    "$tilvane" --data-dir "$work/data" --window "$size" "$@" >"$work/out" 2>&1 &
    app=$!
    sleep 4
    local t0
    t0=$(ticks "$app")
    sleep "$seconds"
    local t1
    t1=$(ticks "$app")
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
    app=""
    awk -v d=$((t1 - t0)) -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.1f", 100 * d / hz / s }'
}

printf '%-28s %10s %12s %8s %8s\n' "still window (% of a core)" measured "floor, 60/s" ratio goal
for size in 540x960 1080x1920; do
    floor=$("$frames" --window --size "$size" --floor-seconds "$seconds" |
        sed -n 's/.*"floorCpuPercent":\([0-9.]*\).*/\1/p')
    for screen in home game; do
        if [ "$screen" = game ]; then cpu=$(still "$size" --mode Classic); else cpu=$(still "$size"); fi
        awk -v l="$screen $size" -v c="$cpu" -v f="$floor" \
            'BEGIN { printf "%-28s %9.1f%% %11.1f%% %7.2fx %7s\n", l, c, f, (f > 0 ? c / f : 0), "5%" }'
    done
done
