#!/usr/bin/env bash
# Starts and ends the real program, whose path is the first argument, on the X display that it is given. The second
# is the frame probe of tools/bench, which counts the frames that it shows.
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
    rm -rf "${profile%/*}"
    "$program" 2>"$errors" &
    timeout 60 xdotool search --sync --name '^Voidwake$' >/dev/null || fail "no window opened"
    kill -s "$signal" $!
    wait $! || fail "SIG$signal was no orderly exit"
    expect_one_line "no audio device"
    grep -q '"starium"' "$profile" || fail "SIG$signal left no profile"
done

# A minimised or hidden window is not drawn, and is drawn again when it is shown.
export FRAME_LOG=$XDG_DATA_HOME/frames
frames() { if [[ -e $FRAME_LOG ]]; then wc -l <"$FRAME_LOG"; else echo 0; fi; }
# await WHAT MORE_THAN: waits a minute at most for more frames to be shown than that.
await() {
    local deadline=$((SECONDS + 60))
    until (($(frames) > $2)); do
        ((SECONDS < deadline)) || fail "$1"
        sleep 0.1
    done
}

FRAME_BLACK=1 ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0 LD_PRELOAD=$2 "$program" 2>"$errors" &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Voidwake$') || fail "no window opened"
await "no frame was shown" 0
xdotool windowunmap --sync "$window"
sleep 0.5
hidden=$(frames)
sleep 1
(($(frames) == hidden)) || fail "a hidden window was drawn"
xdotool windowmap --sync "$window"
await "the window was not drawn again" "$hidden"
kill -TERM "$pid"
wait "$pid" || fail "the exit was not orderly"
pid=
# The splash fades in from black, and the probe tells its first frame from those after it.
[[ $(head -1 "$FRAME_LOG" | cut -d' ' -f4) == 1 ]] || fail "the first frame was not seen to be black"
[[ $(tail -1 "$FRAME_LOG" | cut -d' ' -f4) == 0 ]] || fail "the last frame was seen to be black"
