# A short soak: eight games, two of each mode, with pauses, restarts and quits at random moments; every
# continued board is the saved one. The long one (300 games) is scripts/soak.sh.
source "$(dirname "${BASH_SOURCE[0]}")/lib/scenario.bash"
command -v python3 >/dev/null || exit 77

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
python3 "$here/soak_driver.py" "$tilvane" "$work" 8 7 || fail "the soak found faults (see above)"
