# Sessions of the real executable: the launch counts one half a second after the start; a stay of 119 s
# in the background continues it, one of 121 s starts the next; the stays and the quit leave their dates.
source "$(dirname "${BASH_SOURCE[0]}")/lib/scenario.bash"

play_headless "$work/answers" --clock 2024-05-01T09:00:00 --mode Classic <<'SCRIPT'
wait 0.6
prefs
pause
advance-clock 119
resume
wait 1
prefs
pause
advance-clock 121
resume
wait 0.4
prefs
wait 0.2
prefs
quit
SCRIPT
[ "$status" -eq 0 ] || fail "the session should end with 0, not $status: $(cat "$work/answers" "$work/answers.err")"
expect_lines "$work/answers" 4
expect_line "$work/answers" 1 '"currentSessionCount":1,"currentSessionOfDay_2024_122":1'
expect_line "$work/answers" 1 '"firstOpenDate":"-'
[[ "$(sed -n 1p "$work/answers")" != *lastPauseTime* ]] || fail "no pause yet: $(sed -n 1p "$work/answers")"
expect_line "$work/answers" 2 '"currentSessionCount":1,'
expect_line "$work/answers" 2 '"lastPauseTime":"-'
expect_line "$work/answers" 2 '"lastAccessedDate":"-'
expect_line "$work/answers" 3 '"currentSessionCount":1,'
expect_line "$work/answers" 4 '"currentSessionCount":2,"currentSessionOfDay_2024_122":2'
[[ "$(sed -n 4p "$work/answers")" != *lastPauseTime* ]] || fail "a new session forgets the pause: $(sed -n 4p "$work/answers")"

# The quit wrote when the app was left: later than the last pause.
play_headless "$work/after" --mode Classic <<'SCRIPT'
prefs
SCRIPT
accessed() { sed -E 's/.*"lastAccessedDate":"(-?[0-9]+)".*/\1/' <<<"$1"; }
paused="$(accessed "$(sed -n 4p "$work/answers")")"
quitted="$(accessed "$(sed -n 1p "$work/after")")"
[ -n "$quitted" ] && [ "$quitted" != "$paused" ] || fail "the quit should store when the app was left: $paused, $quitted"
echo "sessions: ok"
