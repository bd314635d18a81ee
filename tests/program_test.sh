#!/usr/bin/env bash
# Starts and ends the real program, whose path is the argument, on the X display that it is given.
set -euo pipefail
source "$(dirname "$0")/support/program.sh"
export SDL_AUDIODRIVER=none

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
