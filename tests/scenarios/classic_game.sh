# A whole Classic game played by a driver that reads every dump, drags a shape where it fits and checks the
# next dump against the rules: the cells it filled, the lines it cleared, the points, the tray's refill and
# dimming, and the closed input at the end.
source "$(dirname "${BASH_SOURCE[0]}")/lib/scenario.bash"
command -v python3 >/dev/null || exit 77

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
assets="$here/../../assets"
for seed in 7 12345; do
    rm -rf "$work/data"
    mkdir -p "$work/data"
    python3 "$here/classic_game_driver.py" "$tilvane" "$assets" "$work/data" "$seed" ||
        fail "the Classic game with seed $seed broke a rule (see above)"
done
