# A player's first session: the app starts on an empty data folder, the player touches the screen and
# waits; the test arranges a stored score, the app is closed and opened again, and the score is still there.
source "$(dirname "${BASH_SOURCE[0]}")/lib/scenario.bash"

play_headless "$work/answers" --seed 7 --clock 2024-05-04T10:00:00 <<'SCRIPT'
# the first touch, anywhere on the screen
tap 540 960
wait 0.5
inspect Canvas
set-pref bestScore_Classic int 1200
set-pref currentLang string "RU"
# the player closes the app and opens it again
restart
wait 0.25
prefs
dump time
quit
SCRIPT
[ "$status" -eq 0 ] || fail "the session should end with 0, not $status: $(cat "$work/answers" "$work/answers.err")"
expect_lines "$work/answers" 3
expect_line "$work/answers" 1 '"name":"Canvas","active":true'
expect_line "$work/answers" 1 '"rect":{"x":0.0,"y":0.0,"width":1080.0,"height":1920.0}'
expect_line "$work/answers" 2 '"bestScore_Classic":1200'
expect_line "$work/answers" 2 '"currentLang":"RU"'
expect_line "$work/answers" 3 '"time":0.266667'
[ -f "$work/data/prefs.sqlite3" ] || fail "the preferences should be stored in the data folder"

# A mistyped command ends the session with one error and exit code 2.
play_headless "$work/typo" <<'SCRIPT'
wait 0.1
tapp 540 960
dump
SCRIPT
[ "$status" -eq 2 ] || fail "a mistyped command should end with 2, not $status"
expect_lines "$work/typo" 1
expect_line "$work/typo" 1 '{"error":"line 2: unknown command \"tapp\""}'
echo "first session: ok"
