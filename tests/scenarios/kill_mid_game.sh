# The game killed (SIGKILL) again and again in the middle of Classic games on one data folder: every time the
# store opens, and the next launch continues the game exactly as it was saved.
source "$(dirname "${BASH_SOURCE[0]}")/lib/scenario.bash"
command -v python3 >/dev/null || exit 77

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
mkdir -p "$work/data"
python3 "$here/kill_mid_game_driver.py" "$tilvane" "$here/../../assets" "$work/data" "${TILVANE_KILLS:-60}" 13 ||
    fail "a kill lost or damaged the saved game (see above)"
