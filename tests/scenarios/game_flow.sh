# Whole games through the real executable: continued after a quit exactly as saved, the timed clock's saved
# seconds, a bomb going off when its counter says, each ending's rescue, the gems of rescue and game over.
source "$(dirname "${BASH_SOURCE[0]}")/lib/scenario.bash"
command -v python3 >/dev/null || exit 77

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
python3 "$here/game_flow_driver.py" "$tilvane" "$here/../../assets" "$work" || fail "the game flow broke a rule (see above)"
