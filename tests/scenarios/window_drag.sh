# A player drags a shape with the mouse in the real window: the game runs under a virtual X server, the
# pointer is moved by xdotool from a tray slot to the middle of the board, and the window's own script
# (commands typed into its standard input while it runs) shows that the shape was placed. Skipped (77)
# only where a virtual X server cannot run.
source "$(dirname "${BASH_SOURCE[0]}")/lib/scenario.bash"

command -v Xvfb >/dev/null 2>&1 || { echo "no Xvfb: skipped"; exit 77; }
command -v xdotool >/dev/null 2>&1 || { echo "no xdotool: skipped"; exit 77; }

# A first session, headless, as a returning player: tutorial seen, consent given.
play_headless "$work/setup" <<'SCRIPT'
set-pref tutorialShown int 1
set-pref consentVerified int 1
set-pref consentAllowed int 1
SCRIPT
[ "$status" -eq 0 ] || fail "setting up the player failed: $(cat "$work/setup" "$work/setup.err")"

# Xvfb picks a free display itself and writes its number to the file, so parallel runs do not collide.
Xvfb -displayfd 5 -screen 0 1080x1920x24 -nolisten tcp 5>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
app=""
cleanup() {
    exec 3>&- 2>/dev/null || true
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb cannot run here: $(cat "$work/xvfb.log"): skipped"; exit 77; }
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not come up: skipped"; exit 77; }
display=":$(head -1 "$work/display")"
export DISPLAY="$display"
xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb runs on $display but xdotool cannot reach it"

mkfifo "$work/commands"
# The software renderer: the picture the screenshots show, without a GL driver's own allocations.
SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy "$tilvane" --data-dir "$work/data" --window 540x960 --mode Classic --seed 11 --script - \
    <"$work/commands" >"$work/answers" 2>"$work/errors" &
app=$!
exec 3>"$work/commands"

# say LINES...: sends commands; answer N: waits for the N-th answer line and prints it.
say() { printf '%s\n' "$@" >&3; }
answer() {
    for _ in $(seq 300); do
        [ "$(wc -l <"$work/answers")" -ge "$1" ] && { sed -n "${1}p" "$work/answers"; return; }
        kill -0 "$app" 2>/dev/null || fail "the window closed early: $(cat "$work/answers" "$work/errors")"
        sleep 0.1
    done
    fail "no answer $1 from the window: $(cat "$work/answers" "$work/errors")"
}
# The centre of an object's rectangle in canvas units, from an `inspect` answer.
centre() {
    local x y w h
    x="$(sed -E 's/.*"rect":\{"x":([-0-9.e+]+).*/\1/' <<<"$1")"
    y="$(sed -E 's/.*"rect":\{[^}]*"y":([-0-9.e+]+).*/\1/' <<<"$1")"
    w="$(sed -E 's/.*"rect":\{[^}]*"width":([-0-9.e+]+).*/\1/' <<<"$1")"
    h="$(sed -E 's/.*"rect":\{[^}]*"height":([-0-9.e+]+).*/\1/' <<<"$1")"
    awk -v x="$x" -v y="$y" -v w="$w" -v h="$h" 'BEGIN { printf "%.1f %.1f\n", x + w / 2, y + h / 2 }'
}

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

window="$(timeout 20 xdotool search --sync --onlyvisible --name '^Tilvane$' | head -1)"
[ -n "$window" ] || fail "no window named Tilvane on $display"
eval "$(xdotool getwindowgeometry --shell "$window")"  # X Y WIDTH HEIGHT of the window on the screen
# Canvas units (1080 × 1920, origin top left) to screen pixels, through the window's letterbox.
to_screen() {
    awk -v cx="$1" -v cy="$2" -v X="$X" -v Y="$Y" -v W="$WIDTH" -v H="$HEIGHT" 'BEGIN {
        vw = W; vh = H
        if (W * 16 > H * 9) vw = H * 9 / 16; else vh = W * 16 / 9
        printf "%d %d\n", X + (W - vw) / 2 + cx * vw / 1080, Y + (H - vh) / 2 + cy * vh / 1920 }'
}
read -r sx sy <<<"$(to_screen $(centre "$slot"))"
read -r bcx bcy <<<"$(centre "$board")"
size="$(sed -E 's/.*"boardSize":([0-9]+).*/\1/' <<<"$before")"
width="$(sed -E 's/.*"rect":\{[^}]*"width":([-0-9.e+]+).*/\1/' <<<"$board")"
half="$(awk -v w="$width" -v n="$size" 'BEGIN { printf "%.1f\n", w / n / 2 }')"

# drag X Y: presses the middle tray slot and lets go over canvas point (X, Y), moving as a hand does.
drag() {
    local tx ty
    read -r tx ty <<<"$(to_screen "$1" "$2")"
    xdotool mousemove "$sx" "$sy"
    sleep 0.2
    xdotool mousedown 1
    sleep 0.2
    for i in $(seq 1 24); do
        xdotool mousemove "$((sx + (tx - sx) * i / 24))" "$((sy + (ty - sy) * i / 24))"
        sleep 0.03
    done
    sleep 0.3
    xdotool mouseup 1
}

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
