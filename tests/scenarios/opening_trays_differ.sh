# Six launches of each of three modes without --seed open with trays that are not all the same: the shape
# bag is shuffled from the platform's millisecond tick, which differs from launch to launch.
source "$(dirname "${BASH_SOURCE[0]}")/lib/scenario.bash"

printf 'wait 1\ndump tray\n' >"$work/script"
for mode in Classic Timed Blast; do
    # The six launches of a mode run side by side, each on its own data folder.
    for launch in 1 2 3 4 5 6; do
        "$tilvane" --headless --data-dir "$work/data-$mode-$launch" --mode "$mode" --script "$work/script" \
            >"$work/out-$mode-$launch" 2>&1 &
        sleep 0.03
    done
    wait
    : >"$work/trays"
    for launch in 1 2 3 4 5 6; do
        grep -q '"tray"' "$work/out-$mode-$launch" || fail "$mode launch $launch failed: $(cat "$work/out-$mode-$launch")"
        grep -o '"shapeName":"[^"]*"' "$work/out-$mode-$launch" | tr '\n' ' ' >>"$work/trays"
        echo >>"$work/trays"
    done
    [ "$(sort -u "$work/trays" | wc -l)" -gt 1 ] || fail "six $mode launches opened with the same tray: $(head -1 "$work/trays")"
done
echo "opening trays differ: ok"
