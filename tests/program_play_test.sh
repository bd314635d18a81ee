#!/usr/bin/env bash
# Plays the real program, whose path is the argument, with the mouse: through the splash and the story into a
# battle, and after a restart on into the same run. It needs an X display on which the window is 320 x 480.
# Every step is repeated until its effect shows, so a slow machine only makes the test slow.
set -euo pipefail
source "$(dirname "$0")/support/program.sh"
export SDL_AUDIODRIVER=dummy

# repeat WHAT COMMAND... runs the command until it succeeds.
repeat() {
    local deadline=$((SECONDS + 180))
    until "${@:2}"; do
        kill -0 "$pid" || fail "the game ended before it could $1"
        ((SECONDS < deadline)) || fail "the game did not $1"
        sleep 0.2
    done
}

find_window() {
    window=$(xdotool search --onlyvisible --name '^Voidwake$')
}

# Under a heavy load the first connection to a new virtual display is now and then refused, though the display
# answers a moment later, so a launch that finds no display is tried again, twice at most.
start() {
    local tries
    for tries in 3 2 1; do
        "$program" 2>"$errors" &
        pid=$!
        until find_window || ! kill -0 "$pid" 2>/dev/null; do sleep 0.2; done
        if kill -0 "$pid" 2>/dev/null; then
            repeat "open a window" find_window
            return
        fi
        wait "$pid" || true
        grep -q "cannot open a display" "$errors" && ((tries > 1)) || fail "the game ended before it could open a window"
        sleep 1
    done
}

close() {
    kill -TERM "$pid"
    wait "$pid" || fail "the exit was not orderly"
    pid=
}

stored() {
    sed -n "s/^ \"$1\": \([^,]*\),\?$/\1/p" "$profile" 2>/dev/null
}

click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

# The same click hurries the splash and presses the story's Skip.
skip_to_battle() {
    click 275 30
    [[ $(stored intro) == false ]]
}

# How many pixels in a hundred are bright where a ship would be that is held at X.
brightness_at() {
    import -silent -window "$window" -crop "40x40+$(($1 - 20))+290" ppm:- |
        convert - -colorspace gray -threshold 45% -format '%[fx:int(100*mean)]' info:
}

# drag_ship FROM_X TO_X
drag_ship() {
    xdotool mousemove --window "$window" "$2" 330
    (($(brightness_at "$2") >= $(brightness_at "$1") + 20))
}

# Plays for a second, and then takes the focus away: the game stores its profile, and pauses until Escape.
# The click is the one that hurries the splash and presses Continue.
record_a_score_above() {
    xdotool windowfocus "$window" key Escape
    click 160 380
    xdotool sleep 1 windowfocus "$root"
    [[ $(stored continueExist) == true ]] && (($(stored continueScore) > $1))
}

root=$(xdotool search --maxdepth 0 --name '')

start
repeat "reach the battle" skip_to_battle
xdotool mousemove --window "$window" 160 330 mousedown 1
repeat "steer to the left" drag_ship 240 80
repeat "steer to the right" drag_ship 80 240
xdotool mouseup 1
repeat "record the run" record_a_score_above 0
close

# Staying alive scores, so a run that goes on is recorded again with more than a new one would have.
score=$(stored continueScore)
start
repeat "continue the run" record_a_score_above "$score"
close
