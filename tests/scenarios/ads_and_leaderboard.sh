# A player's first days with the ads and the leaderboard, through the real executable: the data question on
# the first start (allowed), never asked again after a restart; the shop's video closed early pays nothing
# and watched to the end pays its gems; the leaderboard asks to sign in once and keeps the best score
# across restarts, where the sign-in happens by itself.
source "$(dirname "${BASH_SOURCE[0]}")/lib/scenario.bash"

USER=Ada play_headless "$work/answers" --seed 5 <<'SCRIPT'
wait 1
dump screenStack
press BtnConsentAllow
wait 1
press BtnCloseDaily
wait 0.5
prefs
restart
wait 1
dump screenStack gems
press BtnShop
wait 0.5
press WatchVideoButton
wait 2
ad close
wait 0.5
dump screenStack gems
press WatchVideoButton
wait 1
ad reward
wait 0.5
dump screenStack gems
press BtnCollectGems
wait 0.5
back
wait 0.5
set-pref bestScore_Classic int 1500
press BtnLeaderboard
wait 0.7
dump screenStack
press BtnSignIn
wait 1.5
dump screenStack
inspect Row0/Score
restart
# the third start asks for a review; the player says later with the back key
wait 1
back
wait 0.5
press BtnLeaderboard
wait 1.2
dump screenStack errors
inspect Row0/Name
SCRIPT
[ "$status" -eq 0 ] || fail "the session should end with 0, not $status: $(cat "$work/answers" "$work/answers.err")"
expect_lines "$work/answers" 10
expect_line "$work/answers" 1 '{"screenStack":["HomeScreen","ConsentSetting"]}'
expect_line "$work/answers" 2 '"ConsentRequired":1,"consentAllowed":1,"consentVerified":1'
expect_line "$work/answers" 3 '{"screenStack":["HomeScreen"],"gems":'
expect_line "$work/answers" 4 '{"screenStack":["HomeScreen","Shop"],"gems":250}'
expect_line "$work/answers" 5 '{"screenStack":["HomeScreen","Shop","GemsReceived"],"gems":285}'
expect_line "$work/answers" 6 '{"screenStack":["HomeScreen","LeaderboardSignIn"]}'
expect_line "$work/answers" 7 '{"screenStack":["HomeScreen","Leaderboard"]}'
expect_line "$work/answers" 8 '"text":"1,500"'
expect_line "$work/answers" 9 '{"screenStack":["HomeScreen","Leaderboard"],"errors":[]}'
expect_line "$work/answers" 10 '"text":"Ada"'
echo "ads and leaderboard: ok"
