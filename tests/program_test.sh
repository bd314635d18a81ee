#!/usr/bin/env bash
# Starts and ends the real program, whose path is the argument, on the X display that it is given.
set -euo pipefail

program=$1
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME SDL_AUDIODRIVER=none
export ASAN_OPTIONS=detect_leaks=0 # The graphics driver is unloaded with its caches still in memory.
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
profile=$XDG_DATA_HOME/voidwake/cache.json
errors=$XDG_DATA_HOME/errors
trap 'rm -rf "$XDG_DATA_HOME"' EXIT

fail() {
    echo "$1" >&2
    cat "$errors" >&2
    exit 1
}

expect_one_line() {
    [[ $(wc -l <"$errors") == 1 ]] && grep -q "$1" "$errors" || fail "expected one line about '$1', not:"
}

if env -u DISPLAY timeout 60 "$program" 2>"$errors"; then fail "it succeeded without a display"; fi
expect_one_line "cannot open a display"

if LIBGL_DRIVERS_PATH=/nowhere timeout 60 "$program" 2>"$errors"; then fail "it succeeded without OpenGL"; fi
expect_one_line "OpenGL ES 3"

for signal in INT TERM; do
    rm -f "$profile"
    "$program" 2>"$errors" &
    timeout 60 xdotool search --sync --name '^Voidwake$' >/dev/null || fail "no window opened"
    kill -s "$signal" $!
    wait $! || fail "SIG$signal was no orderly exit"
    expect_one_line "no audio device"
    grep -q '"starium"' "$profile" || fail "SIG$signal left no profile"
done
