#!/usr/bin/env bash
# bench_fades, whose path is the argument, tells the black of the splash's fade from the splash itself, and plays
# the rest of a script as playtest does.
set -euo pipefail
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 # The graphics driver leaves its caches at the exit.

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
echo '{"installed": true, "intro": false, "toured": true}' >"$folder/profile.json"
told=$("$1" "$folder/profile.json" <<SCRIPT
wait 1
black first
wait 100
black later
state
SCRIPT
)
expected='black first 1
black later 0'
[[ $(grep '^black' <<<"$told") == "$expected" ]] || {
    echo "expected:"$'\n'"$expected"$'\n'"not:"$'\n'"$told" >&2
    exit 1
}
grep -q '"frame":101' <<<"$told" || {
    echo "the state was not that of frame 101: $told" >&2
    exit 1
}
