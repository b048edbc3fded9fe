# Whole games played with the mouse in the real window, as a player plays them: a Classic game and an
# Advance game from the home screen to the game-over window, in a phone-shaped window and in a wide one
# (laid out with the board beside the score and tray), the wide one turned to portrait and back in the
# middle of its first game. Every drop is checked in the dump. Skipped (77) only where a virtual X server
# cannot run. SHOTS=DIR keeps the pictures taken along the way.
source "$(dirname "${BASH_SOURCE[0]}")/lib/scenario.bash"
source "$(dirname "${BASH_SOURCE[0]}")/lib/window.bash"
command -v python3 >/dev/null || exit 77
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

returning_player --clock 2024-05-04T10:00:00
start_xvfb 1920x1920
shots="${SHOTS:-$work/shots}"
for size in 540x960 1920x1080; do
    mkdir -p "$shots/$size"
    turn=()
    [ "$size" = 1920x1080 ] && turn=(--turn 540x960)
    python3 "$here/window_whole_games_driver.py" "$tilvane" "$work/data" "$size" "$shots/$size" "${turn[@]}" \
        Classic Advance || fail "the games in the $size window went wrong (see above)"
done
echo "whole games in the window: ok"
