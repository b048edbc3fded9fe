# Shared by the scenario scripts: `source` it with the path of the tilvane binary as $1.
# Each scenario gets its own data folder under a temporary folder that goes away at the end.
set -euo pipefail

tilvane="${1:?usage: bash scenario.sh path/to/tilvane}"
work="$(mktemp -d "${TMPDIR:-/tmp}/tilvane-scenario-XXXXXX")"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/xdg"
# A sanitized build reports what system libraries keep; the suppressions are the test script's.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)/scripts/lsan-suppressions.txt:print_suppressions=0}"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# play_headless OUTPUT_FILE [OPTION...] < script: runs a headless session; the answers go to OUTPUT_FILE
# and the exit code to $status.
play_headless() {
    local output="$1"
    shift
    status=0
    "$tilvane" --headless --data-dir "$work/data" "$@" >"$output" 2>"$output.err" || status=$?
}

# expect_line FILE N TEXT: line N of FILE contains TEXT (a fixed string).
expect_line() {
    local line
    line="$(sed -n "${2}p" "$1")"
    [[ "$line" == *"$3"* ]] || fail "line $2 of the answers should contain $3 but is: $line"
}

expect_lines() {
    local count
    count="$(wc -l <"$1")"
    [ "$count" -eq "$2" ] || fail "expected $2 answer lines, got $count: $(cat "$1")"
}
