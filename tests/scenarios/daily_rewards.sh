# A player's daily rewards over a fortnight of the real executable, the clock moved between starts: the
# first start collects day 1 a second after the window opens, the next day day 2, a gap of two days day 1
# again, the clock set back offers nothing and forgets the streak, and day 12 of a table of seven pays the
# seventh entry.
source "$(dirname "${BASH_SOURCE[0]}")/lib/scenario.bash"

# A player who has answered the data question already, so that the daily reward is the first popup.
play_headless "$work/setup" --clock 2024-05-01T09:00:00 <<'SCRIPT'
set-pref consentVerified int 1
set-pref consentAllowed int 0
SCRIPT
[ "$status" -eq 0 ] || fail "setting up the player failed: $(cat "$work/setup" "$work/setup.err")"

play_headless "$work/answers" --clock 2024-05-01T09:00:00 <<'SCRIPT'
# the first session: the window half a second after the start, day 1 collected a second later
wait 0.6
dump popupQueue
inspect Day1/imgCheckmark
dump gems
wait 1
dump gems
prefs
# the next day
advance-clock 86400
restart
wait 1
inspect Day1
inspect Day2/imgCheckmark
wait 0.6
dump gems
# two days missed: day 1 again, the streak forgotten until it is collected
advance-clock 259200
restart
wait 0.6
prefs
wait 1
dump gems
# the clock set back two days: no window, and the streak forgotten
advance-clock -172800
restart
wait 1.6
dump popupQueue gems
prefs
# a streak at day 11 and the day after the last collection: day 12 pays the table's last entry
set-pref lastRewardDay int 11
advance-clock 259200
restart
wait 0.6
inspect Day3/txtDay
inspect Day3/txtReward
wait 1
dump gems
SCRIPT
[ "$status" -eq 0 ] || fail "the session should end with 0, not $status: $(cat "$work/answers" "$work/answers.err")"
expect_lines "$work/answers" 15
expect_line "$work/answers" 1 '{"popupQueue":["DailyRewardScreen"]}'
expect_line "$work/answers" 2 '"active":true'
expect_line "$work/answers" 3 '{"gems":240}'
expect_line "$work/answers" 4 '{"gems":250}'
expect_line "$work/answers" 5 '"lastRewardDay":1'
expect_line "$work/answers" 5 '"lastRewardCollectionDate":"-'
expect_line "$work/answers" 6 '"alpha":0.8'
expect_line "$work/answers" 7 '"active":true'
expect_line "$work/answers" 8 '{"gems":265}'
[[ "$(sed -n 9p "$work/answers")" != *lastRewardDay* ]] || fail "a missed day should forget the streak: $(sed -n 9p "$work/answers")"
expect_line "$work/answers" 10 '{"gems":275}'
expect_line "$work/answers" 11 '{"popupQueue":[],"gems":275}'
[[ "$(sed -n 12p "$work/answers")" != *lastRewardDay* ]] || fail "a clock set back should forget the streak: $(sed -n 12p "$work/answers")"
expect_line "$work/answers" 13 '"text":"Day 12"'
expect_line "$work/answers" 14 '"text":"50"'
expect_line "$work/answers" 15 '{"gems":325}'
echo "daily rewards: ok"
