# Six launches of each of three modes without --seed open with trays that are not all the same: the shape
# bag is shuffled from the platform's millisecond tick, which differs from launch to launch.
source "$(dirname "${BASH_SOURCE[0]}")/lib/scenario.bash"

printf 'wait 1\ndump tray\n' >"$work/script"
for mode in Classic Timed Blast; do
    : >"$work/trays"
    for launch in 1 2 3 4 5 6; do
        rm -rf "$work/data"
        play_headless "$work/out" --mode "$mode" --script "$work/script"
        [ "$status" -eq 0 ] || fail "$mode launch $launch ended with $status: $(cat "$work/out.err")"
        grep -o '"shapeName":"[^"]*"' "$work/out" | tr '\n' ' ' >>"$work/trays"
        echo >>"$work/trays"
        sleep 0.05
    done
    [ "$(sort -u "$work/trays" | wc -l)" -gt 1 ] || fail "six $mode launches opened with the same tray: $(head -1 "$work/trays")"
done
echo "opening trays differ: ok"
