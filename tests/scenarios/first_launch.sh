# A new player's first launch of the real executable: the data question comes first; once it is answered
# the daily reward opens, collecting day 1 a second later; the player goes on, chooses Timed, plays the
# tutorial through with real drags (the middle column, then the middle row) and goes on into Timed. The
# next launch that day asks nothing and starts a chosen mode at once.
source "$(dirname "${BASH_SOURCE[0]}")/lib/scenario.bash"

play_headless "$work/answers" --seed 5 --clock 2024-05-01T18:30:00 <<'SCRIPT'
wait 0.6
dump screenStack popupQueue
press BtnConsentAllow
wait 0.6
dump screenStack popupQueue
wait 1
dump gems
wait 2
press BtnContinueDaily
wait 0.5
press BtnPlay
wait 0.5
press SelectTimed
wait 1.2
dump screenStack mode boardSize tray
inspect txtTutorialText1
drag 0 0 1
drag 0 0 2
inspect txtTutorialText2
drag 1 2 2
inspect txtTutorialText1
drag 0 2 0
drag 1 2 2
dump screenStack
prefs
wait 0.5
press BtnTutorialContinue
wait 0.5
dump screenStack mode score
restart
wait 2
dump screenStack popupQueue
press BtnClassic
wait 0.5
dump screenStack mode
SCRIPT
[ "$status" -eq 0 ] || fail "the session should end with 0, not $status: $(cat "$work/answers" "$work/answers.err")"
expect_lines "$work/answers" 12
expect_line "$work/answers" 1 '{"screenStack":["HomeScreen","ConsentSetting"],"popupQueue":["ConsentSetting","DailyRewardScreen"]}'
expect_line "$work/answers" 2 '{"screenStack":["HomeScreen","DailyRewardScreen"],"popupQueue":["DailyRewardScreen"]}'
expect_line "$work/answers" 3 '{"gems":250}'
# The mode selection stays open beneath what a mode opens, as starting from it always leaves it.
expect_line "$work/answers" 4 '"screenStack":["SelectMode","TutorialScreen"],"mode":"Tutorial","boardSize":5'
expect_line "$work/answers" 5 '"text":"Drag a shape into the highlighted column."'
expect_line "$work/answers" 6 '"text":"Fill the whole column to clear it."'
expect_line "$work/answers" 7 '"text":"Well done! Now fill the row to clear it."'
expect_line "$work/answers" 8 '{"screenStack":["SelectMode","TutorialScreen"]}'
expect_line "$work/answers" 9 '"tutorialShown":1'
expect_line "$work/answers" 10 '{"screenStack":["SelectMode","GamePlay"],"mode":"Timed","score":0}'
expect_line "$work/answers" 11 '{"screenStack":["HomeScreen"],"popupQueue":[]}'
expect_line "$work/answers" 12 '{"screenStack":["GamePlay"],"mode":"Classic"}'
echo "first launch: ok"
