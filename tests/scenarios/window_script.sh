# The same commands against the real window in real time, under a virtual X server: the app opens its
# window, runs frames, answers and closes when the script says so. Skipped (77) where there is no X
# server to be had.
source "$(dirname "${BASH_SOURCE[0]}")/lib/scenario.bash"

command -v xvfb-run >/dev/null 2>&1 || { echo "no xvfb-run: skipped"; exit 77; }
cat >"$work/script.txt" <<'SCRIPT'
wait 0.5
inspect Canvas
tap 540 960
dump time
quit
SCRIPT
status=0
# The software renderer: the same picture as the GPU one, without the GL driver's own allocations.
SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$tilvane" --data-dir "$work/data" --window 540x960 --script "$work/script.txt" \
    >"$work/answers" 2>"$work/errors" || status=$?
[ "$status" -eq 0 ] || fail "the window run ended with $status: $(cat "$work/answers" "$work/errors")"
expect_lines "$work/answers" 2
expect_line "$work/answers" 1 '"name":"Canvas","active":true'
expect_line "$work/answers" 1 '"width":1080.0,"height":1920.0'
expect_line "$work/answers" 2 '"time":'
echo "window script: ok"
