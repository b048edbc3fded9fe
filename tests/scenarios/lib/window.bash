# Shared by the scenarios that play the real window under a virtual X server: `source` it after
# lib/scenario.bash. start_xvfb brings up a display (or skips with 77 where none can run), start_window
# launches the game on it reading commands from a pipe, and the helpers speak to it and to the mouse.
command -v Xvfb >/dev/null 2>&1 || { echo "no Xvfb: skipped"; exit 77; }
command -v xdotool >/dev/null 2>&1 || { echo "no xdotool: skipped"; exit 77; }

# start_xvfb [WxH]: the screen is 1080 × 1920 unless a size is given.
start_xvfb() {
    # Xvfb picks a free display itself and writes its number to the file, so parallel runs do not collide.
    Xvfb -displayfd 5 -screen 0 "${1:-1080x1920}x24" -nolisten tcp 5>"$work/display" >"$work/xvfb.log" 2>&1 &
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
}

# returning_player [OPTION...]: a headless first session that leaves a player who has seen the tutorial and
# answered the consent, so the window opens without first-launch popups. Options go to that session.
returning_player() {
    play_headless "$work/setup" "$@" <<'SCRIPT'
set-pref tutorialShown int 1
set-pref consentVerified int 1
set-pref consentAllowed int 1
SCRIPT
    [ "$status" -eq 0 ] || fail "setting up the player failed: $(cat "$work/setup" "$work/setup.err")"
}

# start_window OPTION...: the game in a window on the display, its script read from a pipe.
start_window() {
    mkfifo "$work/commands"
    # The software renderer: the picture the screenshots show, without a GL driver's own allocations.
    SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy "$tilvane" --data-dir "$work/data" --script - "$@" \
        <"$work/commands" >"$work/answers" 2>"$work/errors" &
    app=$!
    exec 3>"$work/commands"
}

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

# find_window: the game's window on the display, and its geometry as X Y WIDTH HEIGHT.
find_window() {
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
}

# click_object ANSWER: a left click at the centre of the object an `inspect` answered for.
click_object() {
    local px py
    read -r px py <<<"$(to_screen $(centre "$1"))"
    xdotool mousemove "$px" "$py"
    sleep 0.15
    xdotool click 1
}

# mouse_drag FX FY TX TY: presses at canvas point (FX, FY) and lets go over (TX, TY), moving as a hand does.
mouse_drag() {
    local sx sy tx ty
    read -r sx sy <<<"$(to_screen "$1" "$2")"
    read -r tx ty <<<"$(to_screen "$3" "$4")"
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
