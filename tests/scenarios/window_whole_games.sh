# Whole games played with the mouse in the real window, as a player plays them: a Classic game and an
# Advance game from the home screen to the game-over window, in a phone-shaped window and in a wide one
# (laid out with the board beside the score and tray), the wide one turned to portrait and back in the
# middle of its first game. Every drop is checked in the dump. The two windows play at once, each on a
# virtual X server of its own. Skipped (77) only where a virtual X server cannot run. SHOTS=DIR keeps the
# pictures taken along the way.
source "$(dirname "${BASH_SOURCE[0]}")/lib/scenario.bash"
source "$(dirname "${BASH_SOURCE[0]}")/lib/window.bash"
command -v python3 >/dev/null || exit 77
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

returning_player --clock 2024-05-04T10:00:00
# play_in SIZE [--turn WxH]: both games in a window of that size, in a folder of its own (the display's
# clean-up removes it), on a copy of the player's data.
play_in() {
    local size="$1"
    shift
    work="$work/$size"
    mkdir -p "$work"
    cp -r "$work/../data" "$work/data"
    start_xvfb 1920x1920
    local shots="${SHOTS:+$SHOTS/$size}"
    shots="${shots:-$work/shots}"
    mkdir -p "$shots"
    python3 "$here/window_whole_games_driver.py" "$tilvane" "$work/data" "$size" "$shots" "$@" Classic Advance
}
play_in 540x960 >"$work/phone.log" 2>&1 &
phone=$!
play_in 1920x1080 --turn 540x960 >"$work/wide.log" 2>&1 &
wide=$!
# ended NAME STATUS: a window's games done, or the scenario skipped or failed with them.
ended() {
    [ "$2" -eq 0 ] && return
    [ "$2" -eq 77 ] && { cat "$work/$1.log"; exit 77; }
    fail "the games in the $1 window went wrong: $(cat "$work/$1.log")"
}
status=0; wait "$phone" || status=$?; ended phone "$status"
status=0; wait "$wide" || status=$?; ended wide "$status"
cat "$work/phone.log" "$work/wide.log"
echo "whole games in the window: ok"
