#!/usr/bin/env bash
# Plays the real game, from the build folder that is the first argument, on an X display where its window comes
# out at 640 x 960, and reports what frame_probe saw: the start, two whole launches (launch.sh), and the heaviest
# scenes on two cores and on four, each beside the peer flown on the same cores (peer.sh). The second argument is
# the four cores, as taskset lists them, on which the whole bench runs; the first two of them are the two.
set -euo pipefail

build=$1
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME FRAME_LOG=$XDG_DATA_HOME/frames SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} LC_ALL=C
unset WAYLAND_DISPLAY SDL_VIDEODRIVER FRAME_BLACK
profile=$XDG_DATA_HOME/voidwake/cache.json
mkdir "${profile%/*}"
trap 'jobs -p | xargs -r kill; rm -rf "$XDG_DATA_HOME"' EXIT
source "$(dirname "$0")/launch.sh"
source "$(dirname "$0")/peer.sh"

# cores_of LIST: the cores that a taskset list such as 11-14 or 4,5,6,7 names, in order.
cores_of() {
    local part
    for part in ${1//,/ }; do
        if [[ $part == *-* ]]; then seq "${part%-*}" "${part#*-}"; else echo "$part"; fi
    done | xargs
}

read -ra four < <(cores_of "$2")
((${#four[@]} == 4)) || {
    echo "window.sh: $2 is not four cores" >&2
    exit 2
}
all_cores=$(IFS=,; echo "${four[*]}")
two="${four[0]},${four[1]}"
# The software renderer starts a thread for each core that the process may run on; it is told as much, so that
# both games have as many as they have cores even where a driver counts the machine's cores instead.
export LP_NUM_THREADS=4

now() { echo "$((${EPOCHREALTIME/./} / 1000))"; }

wait_frames() {
    local until=$(($(wc -l <"$FRAME_LOG") + $1))
    while (($(wc -l <"$FRAME_LOG") < until)); do
        kill -0 "$game"
        sleep 0.2
    done
}

# The cores on which the game and the peer run; the X server and the bench keep all four.
game_cores=$all_cores

launch() {
    : >"$FRAME_LOG"
    launched=$(now)
    taskset -c "$game_cores" env LD_PRELOAD="$build/libframe_probe.so" "$build/voidwake" &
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

# Every scene, ours and the peer's, is flown for as long.
scene_seconds=20

# cpu_ms: the processor time of every thread of the game so far, the renderer's too, in milliseconds.
cpu_ms() {
    awk -v tick="$(getconf CLK_TCK)" '{ sub(/.*\) /, ""); printf "%.0f", ($12 + $13) * 1000 / tick }' \
        "/proc/$game/stat"
}

# renderer_threads: how many threads of its own the software renderer has started in the game.
renderer_threads() { cat /proc/"$game"/task/*/comm | grep -c '^llvmpipe' || true; }

# in_play FROM CPU_FROM: from then to now, frames a second, the whole process's processor time a second and a
# frame, the longest gap, the main thread's time a frame, the most draw calls in one, and the main thread's time
# in the longest gap.
in_play() {
    awk -v from="$1" -v to="$(now)" -v cpu="$(($(cpu_ms) - $2))" '
        $1 >= from && !frames++ { start = $1; main = $2 }
        frames > 1 {
            if ($1 - last > longest) { longest = $1 - last; busy = $2 - lastMain }
            if ($3 > calls) calls = $3
        }
        frames { last = $1; lastMain = $2 }
        END {
            rate = 1000 * (frames - 1) / (last - start)
            printf "%.1f %.2f %.1f %.0f %.2f %d %.1f\n", rate, cpu / (to - from), cpu / (rate * (to - from) / 1000),
                   longest, (lastMain - main) / (frames - 1), calls, busy
        }
    ' "$FRAME_LOG"
}

# in_words FIGURES [peer]: what in_play gave, as the bench reports it; the peer's draw calls are not counted, since
# it draws otherwise.
in_words() {
    local -a f
    read -ra f <<<"$1"
    local calls=", ${f[5]} draw calls"
    [[ -z ${2:-} ]] || calls=
    echo "${f[0]} frames a second, ${f[1]} CPU-s a second, ${f[2]} ms of CPU a frame; longest gap ${f[3]} ms" \
        "(the main thread ${f[6]} ms of it), main thread ${f[4]} ms a frame$calls"
}

# scene NAME STAGE SECTOR: flies the scene on the game's cores and notes "CORES|NAME|FIGURES" in scenes.
scene() {
    continue_at "$2" "$3"
    wait_frames 90 # The ship arrives.
    local from cpu figures peak threads
    from=$(now)
    cpu=$(cpu_ms)
    fight "$scene_seconds"
    figures=$(in_play "$from" "$cpu")
    threads=$(renderer_threads)
    peak=$(peak_memory)
    close
    echo "  $1: $(in_words "$figures"); the renderer's threads $threads; peak memory of its launch $peak MiB"
    echo "$game_cores|$1|$figures" >>"$XDG_DATA_HOME/scenes"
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

"$build/bench_logic" | tee "$XDG_DATA_HOME/logic"
echo "start to first frame: $(for _ in {1..7}; do time_first_frame; done | sort -n | sed -n 4p) ms (median of 7)" |
    tee "$XDG_DATA_HOME/start"
whole_launch opening "the splash, the story, a battle, the pause menu, a quit, the title, the hub with its tech" \
    "and crew windows"
whole_launch run "the splash, the title, a continued run with the trader's shop, the pause menu, a death and the" \
    "results, the hub with its tech and crew windows, and a new run's battle with the pause menu and a quit"

: >"$XDG_DATA_HOME/scenes"
for game_cores in "$two" "$all_cores"; do
    LP_NUM_THREADS=$(cores_of "$game_cores" | wc -w)
    echo "on $LP_NUM_THREADS cores ($game_cores), $scene_seconds s of play in each scene:"
    scene "squad wave" 1 0
    scene "Ancient" 18 2
    scene "endgame" 19 2
    play_peer
done
source "$(dirname "$0")/verdicts.sh"
