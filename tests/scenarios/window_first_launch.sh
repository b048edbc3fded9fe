# A new player's first launch in the real window, played with the mouse under a virtual X server: the data
# question comes first and is answered, then the daily reward window, closed with a click; the Classic
# button opens the tutorial, its shapes are dragged onto the middle column and then the middle row, and the
# completion panel's button starts Classic. Skipped (77) only where a virtual X server cannot run.
source "$(dirname "${BASH_SOURCE[0]}")/lib/scenario.bash"
source "$(dirname "${BASH_SOURCE[0]}")/lib/window.bash"

start_xvfb
start_window --window 540x960 --seed 3
# ask COMMAND: sends one command that answers and prints its answer (the next line after those so far).
ask() {
    local next=$(($(wc -l <"$work/answers") + 1))
    say "$1"
    answer "$next"
}

say "wait 2"
queue="$(ask "dump popupQueue")"
[[ "$queue" == '{"popupQueue":["ConsentSetting","DailyRewardScreen"]}' ]] || fail "consent, then the daily reward: $queue"
find_window
click_object "$(ask "inspect BtnConsentAllow")"
say "wait 1"
queue="$(ask "dump popupQueue")"
[[ "$queue" == '{"popupQueue":["DailyRewardScreen"]}' ]] || fail "the daily reward should follow the consent: $queue"
click_object "$(ask "inspect BtnCloseDaily")"
say "wait 1"
click_object "$(ask "inspect BtnClassic")"
say "wait 1.5"
opened="$(ask "dump screenStack mode")"
[[ "$opened" == '{"screenStack":["TutorialScreen"],"mode":"Tutorial"}' ]] || fail "the first game should be the tutorial: $opened"

# A picked shape floats 1.2 world units (of ten to the screen's height) above the pointer; the pointer is let
# go that far below where the shape's middle is to land.
lift="$(awk 'BEGIN { print 1.2 * 1920 / 10 }')"
# place SLOT X Y: drags the shape of tray slot SLOT until its middle is over canvas point (X, Y).
place() {
    local from
    from="$(centre "$(ask "inspect TutorialSlot$1")")"
    mouse_drag $from "$2" "$(awk -v y="$3" -v l="$lift" 'BEGIN { print y + l }')"
    say "wait 1.5"
}
cell() { centre "$(ask "inspect block-$1")"; }
midpoint() { awk -v a="$1" -v b="$2" -v c="$3" -v d="$4" 'BEGIN { printf "%.1f %.1f\n", (a + c) / 2, (b + d) / 2 }'; }

place 0 $(midpoint $(cell 02) $(cell 12))
place 1 $(cell 32)
[[ "$(ask "inspect txtTutorialText1")" == *'Now fill the row'* ]] || fail "the column should have led to the row"
place 0 $(midpoint $(cell 20) $(cell 21))
place 1 $(cell 23)
[[ "$(ask "prefs")" == *'"tutorialShown":1'* ]] || fail "the row should have ended the tutorial"
click_object "$(ask "inspect BtnTutorialContinue")"
say "wait 1"
after="$(ask "dump screenStack mode gems")"
[[ "$after" == '{"screenStack":["GamePlay"],"mode":"Classic","gems":250}' ]] || fail "Classic should have started: $after"
say "quit"
wait "$app" || fail "the window run ended with $?: $(cat "$work/errors")"
app=""
echo "window first launch: ok"
