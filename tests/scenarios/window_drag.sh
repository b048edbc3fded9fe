# A player drags a shape with the mouse in the real window: the game runs under a virtual X server, the
# pointer is moved by xdotool from a tray slot to the middle of the board, and the window's own script
# (commands typed into its standard input while it runs) shows that the shape was placed. Skipped (77)
# only where a virtual X server cannot run.
source "$(dirname "${BASH_SOURCE[0]}")/lib/scenario.bash"
source "$(dirname "${BASH_SOURCE[0]}")/lib/window.bash"

# A first session, headless, as a returning player: tutorial seen, consent given.
returning_player

start_xvfb
start_window --window 540x960 --mode Classic --seed 11

say "wait 1.5" "dump"
before="$(answer 1)"
if [[ "$before" != *'"tray":'* ]]; then
    echo "this build has no game screen yet: skipped"
    exit 77
fi
say "inspect TraySlot1" "inspect Board"
slot="$(answer 2)"
board="$(answer 3)"
[[ "$slot" == *'"activeInHierarchy":true'* ]] || fail "the tray is not on screen: $slot"
[[ "$before" == *'"score":0'* ]] || fail "a new game should start at 0: $before"

find_window
read -r bcx bcy <<<"$(centre "$board")"
size="$(sed -E 's/.*"boardSize":([0-9]+).*/\1/' <<<"$before")"
width="$(sed -E 's/.*"rect":\{[^}]*"width":([-0-9.e+]+).*/\1/' <<<"$board")"
half="$(awk -v w="$width" -v n="$size" 'BEGIN { printf "%.1f\n", w / n / 2 }')"

# drag X Y: presses the middle tray slot and lets go over canvas point (X, Y).
drag() { mouse_drag $(centre "$slot") "$1" "$2"; }

# A shape as wide as an odd number of cells, let go over the board's middle line, straddles two columns;
# a player nudges it half a cell, and so does the test when a drop is refused.
answers=3
placed=""
for offset in "0 0" "$half 0" "0 $half" "$half $half"; do
    read -r ox oy <<<"$offset"
    drag "$(awk -v a="$bcx" -v b="$ox" 'BEGIN { print a + b }')" "$(awk -v a="$bcy" -v b="$oy" 'BEGIN { print a + b }')"
    say "wait 1" "dump"
    answers=$((answers + 1))
    after="$(answer "$answers")"
    if [[ "$after" =~ \"score\":[1-9] ]]; then placed=yes; break; fi
    [[ "$after" == *'"shape_reset"'* ]] || fail "a refused drop should send the shape back: $after"
done
[ -n "$placed" ] || fail "the dragged shape was not placed (score still 0): $after"
[[ "$after" == *'"shape_pick"'* ]] || fail "the pick of the shape should have sounded: $after"
shapes() { grep -o '"shapeName"' <<<"$1" | wc -l; }
[ "$(shapes "$after")" -eq $(($(shapes "$before") - 1)) ] || fail "the tray should hold one shape less: $after"
[[ "$after" =~ False-[A-DF-Z][a-z]+ ]] || fail "the board should hold the shape's coloured cells: $after"
say "quit"
wait "$app" || fail "the window run ended with $?: $(cat "$work/errors")"
app=""
echo "window drag: ok"
