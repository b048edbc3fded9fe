# Two sessions with the same seed, clock and touches give the same answers, line for line: whatever the
# game reports in its dump has to repeat exactly.
source "$(dirname "${BASH_SOURCE[0]}")/lib/scenario.bash"

script="$work/session.txt"
cat >"$script" <<'SCRIPT'
dump
tap 540 1500
wait 1
tap 300 1700
wait 2.5
dump
restart
wait 1
dump
SCRIPT

for run in 1 2; do
    rm -rf "$work/data"
    play_headless "$work/run$run" --seed 1234 --clock 2024-01-31T23:59:30 --script "$script"
    [ "$status" -eq 0 ] || fail "run $run ended with $status: $(cat "$work/run$run" "$work/run$run.err")"
done
expect_lines "$work/run1" 3
cmp -s "$work/run1" "$work/run2" || fail "the runs differ: $(diff "$work/run1" "$work/run2")"
echo "seeded runs repeat: ok"
