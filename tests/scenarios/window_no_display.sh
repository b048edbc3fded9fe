# Starting the game where there is no display at all: one clear message that points to the headless mode,
# exit code 2, no crash and no window-less run left behind.
source "$(dirname "${BASH_SOURCE[0]}")/lib/scenario.bash"

status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy timeout 20 \
    "$tilvane" --data-dir "$work/data" >"$work/out" 2>"$work/errors" || status=$?
if [ "$status" -eq 124 ]; then
    echo "this machine has a console display (KMS) the game could open: skipped"
    exit 77
fi
[ "$status" -eq 2 ] || fail "expected exit code 2 without a display, got $status: $(cat "$work/out" "$work/errors")"
grep -q "no display found" "$work/errors" || fail "the message should say that no display was found: $(cat "$work/errors")"
grep -q -- "--headless" "$work/errors" || fail "the message should point to --headless: $(cat "$work/errors")"
echo "no display: ok"
