#!/usr/bin/env bash
# Plays the real game, from the build folder that is the argument, on an X display where its window comes out at
# 640 x 960, and reports what frame_probe saw: the start, two whole launches (launch.sh), the peer played on the
# same display (peer.sh), and the heaviest scenes.
set -euo pipefail

build=$1
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME FRAME_LOG=$XDG_DATA_HOME/frames SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} LC_ALL=C
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
profile=$XDG_DATA_HOME/voidwake/cache.json
mkdir "${profile%/*}"
trap 'jobs -p | xargs -r kill; rm -rf "$XDG_DATA_HOME"' EXIT
source "$(dirname "$0")/launch.sh"
source "$(dirname "$0")/peer.sh"

now() { echo "$((${EPOCHREALTIME/./} / 1000))"; }

wait_frames() {
    local until=$(($(wc -l <"$FRAME_LOG") + $1))
    while (($(wc -l <"$FRAME_LOG") < until)); do
        kill -0 "$game"
        sleep 0.2
    done
}

launch() {
    : >"$FRAME_LOG"
    launched=$(now)
    LD_PRELOAD=$build/libframe_probe.so "$build/voidwake" &
    game=$!
}

close() {
    kill "$game"
    wait "$game"
}

# point X Y [XDOTOOL_COMMAND...], in design pixels
point() { xdotool mousemove --window "$window" "$(($1 * 2))" "$(($2 * 2))" "${@:3}"; }

# Where playtest finds the menu's Continue button with this profile.
continue_button() {
    printf 'until gameStage menu 999\nwait 120\nstate\n' | "$build/playtest" --profile "$profile" |
        sed -E 's/.*"kind":"continue","x":([0-9]+)[^,]*,"y":([0-9]+).*/\1 \2/'
}

# continue_at STAGE SECTOR: takes up a run of the final act, in a ship that will last.
continue_at() {
    cat >"$profile" <<END
{"installed": true, "intro": false, "toured": true, "pauseGuide": true, "difMax": 3, "guides": {}, "continueExist": true,
 "continueEventCount": $(($1 - 1)), "continueSector": $2, "continueHP": 1e5,
 "continueStats": {"damage": 47, "fire": 82, "ammo": 100, "armor": 1e5, "regen": 500, "special": 1}}
END
    local x y
    read -r x y < <(continue_button)
    launch
    wait_frames 420 # Through the splash and into the menu.
    window=$(xdotool search --onlyvisible --name '^Voidwake$')
    point "$x" "$y" click 1
}

# fight SECONDS: sweeps from side to side with the guns firing.
fight() {
    point 160 420 mousedown 1
    for ((second = 0; second < $1; ++second)); do
        point $((second % 2 ? 70 : 250)) 420
        sleep 1
    done
    xdotool mouseup 1
}

# scene NAME STAGE SECTOR SECONDS
scene() {
    continue_at "$2" "$3"
    wait_frames 90 # The ship arrives.
    local from peak
    from=$(now)
    fight "$4"
    peak=$(peak_memory)
    close
    awk -v name="$1" -v from="$from" -v peak="$peak" '
        $1 >= from && !frames++ { start = $1; cpu = $2 }
        frames > 1 { if ($1 - last > longest) longest = $1 - last; if ($3 > calls) calls = $3 }
        { last = $1; lastCpu = $2 }
        END { printf "%s: %.1f frames a second, longest gap %.0f ms, main thread %.2f ms a frame, %d draw calls, " \
                     "peak memory of its launch %d MiB\n",
                     name, 1000 * (frames - 1) / (last - start), longest, (lastCpu - cpu) / (frames - 1), calls, peak }
    ' "$FRAME_LOG"
}

peak_memory() { awk '/^VmHWM/ { printf "%.0f", $2 / 1024 }' "/proc/$game/status"; }

time_first_frame() {
    launch
    wait_frames 1
    close
    awk -v from="$launched" 'NR == 1 { printf "%.0f\n", $1 - from }' "$FRAME_LOG"
}

# ratio OURS PEERS
ratio() { awk -v ours="$1" -v peers="$2" 'BEGIN { printf "%.2f", ours / peers }'; }

echo "start to first frame: $(for _ in {1..7}; do time_first_frame; done | sort -n | sed -n 4p) ms (median of 7)"
whole_launch opening "the splash, the story, a battle, the pause menu, a quit, the title, the hub with its tech" \
    "and crew windows"
whole_launch run "the splash, the title, a continued run with the trader's shop, the pause menu, a death and the" \
    "results, the hub with its tech and crew windows, and a new run's battle with the pause menu and a quit"
play_peer
largest=$(sort -n "$XDG_DATA_HOME/launch_peaks" | tail -1)
longest=$(grep -o '[0-9]* ms, in' "$XDG_DATA_HOME/launch_gaps" | sort -n | tail -1 | cut -d' ' -f1)
read -r peer_peak peer_gap <"$XDG_DATA_HOME/peer_figures"
echo "ours against chromium-bsu: largest peak of a whole launch $largest MiB against $peer_peak MiB," \
    "$(ratio "$largest" "$peer_peak") times; longest gap in battle $longest ms against $peer_gap ms," \
    "$(ratio "$longest" "$peer_gap") times"
scene "stage 1" 1 0 25
scene "Ancient" 18 2 40
scene "endgame" 19 2 21
