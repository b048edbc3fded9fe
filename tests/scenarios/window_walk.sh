# A player walks through the screens of the real window with the mouse: from the home screen to the mode
# selection, into a game, to the pause window and back home, each step a click of xdotool on the object the
# window's own script reports. Skipped (77) only where a virtual X server cannot run.
source "$(dirname "${BASH_SOURCE[0]}")/lib/scenario.bash"
source "$(dirname "${BASH_SOURCE[0]}")/lib/window.bash"

# A returning player: tutorial seen, consent given, today's reward collected, so nothing pops up.
returning_player --clock 2024-05-04T10:00:00

start_xvfb
start_window --window 540x960 --seed 5
find_window

# ask LINE: the one answer of LINE (counted in the file, since callers run it in a subshell).
ask() {
    local next=$(($(wc -l <"$work/answers") + 1))
    say "$1"
    answer "$next"
}
# click NAME EXPECTED: clicks the object once it is on screen, then answers the screen stack as soon as it
# shows EXPECTED (a busy machine runs the window slowly), or after 15 s whatever it shows.
click() {
    local object state
    for _ in $(seq 50); do
        object="$(ask "inspect $1")"
        [[ "$object" == *'"activeInHierarchy":true'* ]] && break
        sleep 0.3
    done
    [[ "$object" == *'"activeInHierarchy":true'* ]] || fail "$1 is not on screen: $object"
    sleep 0.4  # the gate of the last press reopens
    click_object "$object"
    for _ in $(seq 50); do
        sleep 0.3
        state="$(ask "dump screenStack popupQueue mode errors")"
        [[ "$state" == *"$2"* ]] && break
    done
    echo "$state"
}
say "wait 1.5"
stack="$(ask "dump screenStack popupQueue")"
# A daily reward may greet the player first; it is collected and closed as a player would.
if [[ "$stack" == *'DailyRewardScreen'* ]]; then
    sleep 1.5
    stack="$(click BtnContinueDaily '"screenStack":["HomeScreen"]')"
fi
[[ "$stack" == *'"screenStack":["HomeScreen"]'* ]] || fail "the walk should start on the home screen: $stack"

stack="$(click BtnPlay '"SelectMode"]')"
[[ "$stack" == *'"screenStack":["HomeScreen","SelectMode"]'* ]] || fail "play should open the mode selection: $stack"
stack="$(click SelectClassic '"GamePlay"]')"
[[ "$stack" == *'"mode":"Classic"'* && "$stack" == *'"GamePlay"]'* ]] || fail "the mode row should start a game: $stack"
stack="$(click PauseButton '"PauseGame"]')"
[[ "$stack" == *'"PauseGame"]'* ]] || fail "the pause button should open the pause window: $stack"
stack="$(click BtnPauseHome '"screenStack":["HomeScreen"]')"
[[ "$stack" == *'"HomeScreen"]'* && "$stack" != *'"GamePlay"'* && "$stack" == *'"errors":[]'* ]] ||
    fail "home from the pause window should leave the game: $stack"
say "quit"
wait "$app" || fail "the window run ended with $?: $(cat "$work/errors")"
app=""
echo "window walk: ok"
