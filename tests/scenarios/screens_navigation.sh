# A player finds their way around the screens of the real executable: the mode selection and back, the
# settings with two toggles switched off, the quit question answered "No", the tutorial, a game and back
# home; then the app is closed and opened again and the settings read back as left.
source "$(dirname "${BASH_SOURCE[0]}")/lib/scenario.bash"

play_headless "$work/answers" --seed 7 <<'SCRIPT'
# the first start asks about the data (the player allows), then offers the daily reward; the player closes it
wait 0.7
press BtnConsentAllow
wait 0.5
press BtnCloseDaily
wait 0.5
dump screenStack
press BtnPlay
wait 0.5
dump screenStack
back
wait 0.5
press BtnSettings
wait 0.5
press SoundRow/Toggle
wait 0.3
press MusicRow/Toggle
wait 0.3
back
wait 0.5
back
wait 0.5
dump screenStack
inspect BtnPositive/Label
press BtnPositive
wait 0.5
press BtnTimed
wait 0.5
# the first game is the tutorial's: the middle column, then the middle row, then on into Timed
drag 0 0 2
drag 1 2 2
drag 0 2 0
drag 1 2 2
wait 0.5
press BtnTutorialContinue
wait 0.5
back
wait 0.2
dump screenStack mode movedToBackground errors
restart
wait 0.5
press BtnSettings
wait 0.5
prefs
dump screenStack errors
SCRIPT
[ "$status" -eq 0 ] || fail "the session should end with 0, not $status: $(cat "$work/answers" "$work/answers.err")"
expect_lines "$work/answers" 7
expect_line "$work/answers" 1 '{"screenStack":["HomeScreen"]}'
expect_line "$work/answers" 2 '{"screenStack":["HomeScreen","SelectMode"]}'
expect_line "$work/answers" 3 '{"screenStack":["HomeScreen","CommonMessageScreen"]}'
expect_line "$work/answers" 4 '"text":"No"'
expect_line "$work/answers" 5 '{"screenStack":["GamePlay"],"mode":"Timed","movedToBackground":0,"errors":[]}'
expect_line "$work/answers" 6 '"isMusicEnabled":1,"isSoundEnabled":1'
expect_line "$work/answers" 7 '{"screenStack":["HomeScreen","Settings"],"errors":[]}'
echo "screens navigation: ok"
