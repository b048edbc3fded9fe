# A shape dragged so that its cells sit in the gaps between the board's columns or rows, nearer one side,
# previews the nearer cells (the line it completes there lights) and lands on them when let go.
source "$(dirname "${BASH_SOURCE[0]}")/lib/scenario.bash"
command -v python3 >/dev/null || exit 77

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
mkdir -p "$work/data"
python3 "$here/drop_between_columns_driver.py" "$tilvane" "$work/data" || fail "a drop between cells went astray (see above)"
echo "drop between columns: ok"
