#!/usr/bin/env bash
# The long soak of the game flow: the bot plays GAMES games (300 unless given) across the four modes with
# app pauses and resumes, the pause window, restarts and quits at random moments, and checks after every
# relaunch that the continued board is the one the store holds. Prints {games, moves, restores, faults,
# seconds} and exits 1 on any fault.
#
#   scripts/soak.sh [TILVANE [GAMES [SEED]]]     (TILVANE defaults to build/release/tilvane)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
tilvane="${1:-$root/build/release/tilvane}"
work="$(mktemp -d "${TMPDIR:-/tmp}/tilvane-soak-XXXXXX")"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/xdg"
python3 "$root/tests/scenarios/soak_driver.py" "$tilvane" "$work" "${2:-300}" "${3:-1}"
