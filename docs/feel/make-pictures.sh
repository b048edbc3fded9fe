#!/usr/bin/env bash
# Makes the pictures of docs/feel/: every *.script here runs headless on an empty data folder with the
# options of its "# args:" line, and each PNG it writes lands here as NAME-SUFFIX.png.
#
#   docs/feel/make-pictures.sh build/release/tilvane after
#   TILVANE_ASSETS=/old/assets docs/feel/make-pictures.sh /old/tilvane before   # an older build
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
tilvane="$(realpath "${1:?usage: make-pictures.sh TILVANE SUFFIX [SCRIPT...]}")"
suffix="${2:?usage: make-pictures.sh TILVANE SUFFIX [SCRIPT...]}"
shift 2
scripts=("$@")
[ ${#scripts[@]} -gt 0 ] || scripts=("$here"/*.script)

for script in "${scripts[@]}"; do
    script="$(realpath "$script")"
    work="$(mktemp -d)"
    read -r -a args <<<"$(sed -n '1s/^# args: //p' "$script")"
    (cd "$work" && "$tilvane" --headless --data-dir "$work/data" "${args[@]}" --script "$script" >"$work/answers") ||
        { echo "$(basename "$script"): $(tail -1 "$work/answers")" >&2; rm -rf "$work"; exit 1; }
    for png in "$work"/*.png; do
        [ -e "$png" ] || continue
        name="$(basename "$png" .png)"
        mv "$png" "$here/$name-$suffix.png"
        echo "docs/feel/$name-$suffix.png"
    done
    rm -rf "$work"
done
