# A Timed game to the end of its clock, through the rescue paid with gems, and a Blast game kept across a
# window closed by its close box, played with the mouse in the real window under a virtual X server. The
# Timed game continues a saved one with a few seconds left, so the clock runs out soon. Skipped (77) only
# where a virtual X server cannot run. SHOTS=DIR keeps the pictures taken along the way.
source "$(dirname "${BASH_SOURCE[0]}")/lib/scenario.bash"
source "$(dirname "${BASH_SOURCE[0]}")/lib/window.bash"
command -v python3 >/dev/null || exit 77
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

returning_player --clock 2024-05-04T10:00:00
# A Timed game saved with 8 s on its clock (its tips seen): an empty board, three small shapes, 100 points.
empty="True-EmptyCell,True-EmptyCell,True-EmptyCell,True-EmptyCell,True-EmptyCell,True-EmptyCell,True-EmptyCell,True-EmptyCell"
grid="$(printf '"%s",' "$empty" "$empty" "$empty" "$empty" "$empty" "$empty" "$empty")\"$empty\""
shape() { printf '{"isAdvanceShape":false,"shapeName":"%s","shapeRotation":0.0}' "$1"; }
saved="{\"gridData\":[$grid],\"currentShapesInfo\":[$(shape Single),$(shape Bar2H),$(shape Square2)],\"allBombInfo\":[],\"score\":100,\"totalLinesCompleted\":0,\"rescueDone\":false,\"remainingTimer\":8,\"totalShapesPlaced\":5}"
play_headless "$work/saved" <<SCRIPT
set-pref gameProgress_Timed string $saved
set-pref timeTip int 1
SCRIPT
[ "$status" -eq 0 ] || fail "saving the Timed game failed: $(cat "$work/saved" "$work/saved.err")"

start_xvfb 1080x1920
shots="${SHOTS:-$work/shots}"
mkdir -p "$shots"
python3 "$here/window_timed_and_relaunch_driver.py" "$tilvane" "$work/data" "$shots" || {
    code=$?
    [ "$code" -eq 77 ] && { echo "no X library to close the window with: skipped"; exit 77; }
    fail "the Timed game or the relaunch went wrong"
}
echo "a Timed game to its end and a game kept across a closed window: ok"
