# The bot plays whole Classic games through real pointer events, one JSON line a game; with the same seed two
# runs report the same games, line for line, and another seed plays other games.
source "$(dirname "${BASH_SOURCE[0]}")/lib/scenario.bash"

for run in 1 2; do
    rm -rf "$work/data"
    play_headless "$work/run$run" --seed 2024 --autoplay 3 --mode Classic
    [ "$status" -eq 0 ] || fail "autoplay run $run ended with $status: $(cat "$work/run$run" "$work/run$run.err")"
done
expect_lines "$work/run1" 3
for game in 1 2 3; do
    expect_line "$work/run1" "$game" "{\"game\":$game,\"mode\":\"Classic\",\"score\":"
    expect_line "$work/run1" "$game" "\"reason\":\""
done
cmp -s "$work/run1" "$work/run2" || fail "the seeded runs differ: $(diff "$work/run1" "$work/run2")"
rm -rf "$work/data"
play_headless "$work/other" --seed 7 --autoplay 3 --mode Classic
[ "$status" -eq 0 ] || fail "autoplay with another seed ended with $status"
cmp -s "$work/run1" "$work/other" && fail "seeds 2024 and 7 played the same games"
echo "classic autoplay repeats: ok"
