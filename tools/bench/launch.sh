# shellcheck shell=bash disable=SC2154 # build, game, profile and window are window.sh's.
# Whole launches of the real game, played through its window as a player would. Sourced by window.sh, whose
# launch, close, point and peak_memory it uses.
#
# A launch is a profile, NAME.json, and a list of steps, NAME.steps, one a line:
#   wait FRAMES          lets that many frames pass
#   press KIND [N]       clicks the Nth button (from 0) of that kind, where playtest finds it
#   tap X Y              clicks there, in design pixels
#   fight FRAMES         sweeps from side to side with the guns firing
#   shot NAME            notes the peak so far, and photographs the screen if SHOTS names a folder
#   battle WHAT          from here the frames are a battle's, and a gap between them is put down to WHAT
#   calm                 from here they are not
#   until FIELD VALUE    runs until playtest's state has that value, and as many frames in the window
#   look X Y R G B       in the window, waits until the row of pixels 60 wide round X, Y has that colour, as a
#                        player waits to see a screen; the frames are counted afresh from there
#   change FRAMES WHAT   from here to the next change, the black frames that the window shows are put down to a
#                        change of screen, WHAT, whose own fades are looked for in the next FRAMES frames
# The steps are first rehearsed in playtest, from the same profile and seed, which finds the buttons and the frames;
# the window's game plays the same chance until a click lands a frame apart. Frames are counted from the start, or
# from the last look, so that the window is clicked at the frame where playtest pressed. The rehearsal also draws each frame that a
# change watches, with every picture at hand, and notes which of them the game itself draws black (bench_fades).

bench_folder=$(dirname "${BASH_SOURCE[0]}")
# The seed with which bench_fades, like playtest, plays unless told otherwise.
rehearsal_seed=1

# as_playtest: turns the steps on standard input into playtest's commands, with a state before each press and
# after each until, and a "black N" after each frame that the Nth change watches.
as_playtest() {
    local step args frame change=0 watched=0
    while read -r step args; do
        case $step in
        '' | '#'*) ;;
        wait) passes "$args" ;;
        tap) echo "$step $args" ;;
        until)
            printf 'until %s 3000\nstate\n' "$args"
            # The frame that it ends on is the first of what it waited for, which a change may watch.
            if ((watched > 0)); then
                echo "black $change"
                watched=$((watched - 1))
            fi
            ;;
        press) printf 'state\npress %s\n' "$args" ;;
        fight)
            echo "down 0 160 420"
            for ((frame = 0; frame < args; frame += 30)); do
                echo "move 0 $(sweep_x "$frame") 420"
                passes 30
            done
            echo "up 0 160 420"
            ;;
        look) passes 150 ;; # About when the window shows it.
        change)
            ((++change))
            watched=${args%% *}
            ;;
        shot | battle | calm) ;;
        *)
            echo "unknown step: $step $args" >&2
            return 1
            ;;
        esac
    done
}

# passes N: lets N frames pass, one at a time while a change watches them (as_playtest's change and watched).
passes() {
    local left=$1
    for (( ; left > 0 && watched > 0; --left, --watched)); do printf 'wait 1\nblack %d\n' "$change"; done
    ((left == 0)) || echo "wait $left"
}

sweep_x() { echo $(($1 / 30 % 2 ? 70 : 250)); }

# rehearse NAME STATES FADES: plays the launch in playtest and keeps the states that as_playtest asks for, and
# its "black N 0" or "black N 1" for each frame that a change watches.
rehearse() {
    local rehearsal=$XDG_DATA_HOME/rehearsal.json output=$XDG_DATA_HOME/rehearsal.out
    cp "$bench_folder/$1.json" "$rehearsal"
    as_playtest <"$bench_folder/$1.steps" | "$build/bench_fades" "$rehearsal" >"$output"
    grep '^{' "$output" >"$2"
    grep '^black ' "$output" >"$3"
    rm -f "$rehearsal"* "$output"
}

until_frame() {
    while (($(wc -l <"$FRAME_LOG") < $1)); do
        kill -0 "$game"
        sleep 0.03
    done
}

# press_as_rehearsed KIND [N]: clicks where the next state on descriptor 3 has that button.
press_as_rehearsed() {
    local state place at
    read -r state <&3
    place=$(jq -r --arg kind "$1" --argjson n "${2:-0}" '
        [.buttons[] | select(.kind == $kind)][$n] // error("the rehearsal had no \($kind) button \($n)") |
        "\(.x | round) \(.y | round)"' <<<"$state")
    read -ra at <<<"$place"
    point "${at[@]}" click 1
}

# look X Y R G B: waits, at most a minute, until the row of pixels 60 wide round X, Y shows that colour.
look() {
    local tries width=120
    for ((tries = 0; tries < 120; ++tries)); do
        kill -0 "$game"
        "$build/window_pixels" "$window" $((($1 - 30) * 2)) $(($2 * 2)) "$width" |
            awk -v r="$3" -v g="$4" -v b="$5" -v width="$width" '
            function far(a, b) { return a > b + 12 || a < b - 12 }
            { if (far($1, r) || far($2, g) || far($3, b)) unlike = 1 }
            END { exit unlike || NR < width }' && return
        sleep 0.5
    done
    echo "never saw the colour $3 $4 $5 at $1, $2${SHOTS:+; the screen was then $SHOTS/unseen.png}" >&2
    [[ -z ${SHOTS:-} ]] || import -window root -crop "$(window_area)" +repage "$SHOTS/unseen.png"
    return 1
}

# window_area: where the window lies on the screen, as WIDTHxHEIGHT+X+Y.
window_area() {
    xdotool getwindowgeometry --shell "$window" |
        awk -F= '{ v[$1] = $2 } END { print v["WIDTH"] "x" v["HEIGHT"] "+" v["X"] "+" v["Y"] }'
}

# drive NAME MARKS PEAKS CHANGES STEPS: plays the launch in the window, noting the battle's bounds, the peak at each
# shot, when each change of screen begins and when each step begins, with its line in NAME.steps.
drive() {
    local line step rest args frame=0 fought state
    while IFS=: read -r -u 4 line step; do
        echo "$(now) $line $step" >>"$5"
        read -r step rest <<<"$step"
        read -ra args <<<"$rest"
        case $step in
        wait)
            frame=$((frame + args[0]))
            until_frame "$frame"
            ;;
        press) press_as_rehearsed "${args[@]}" ;;
        until) # To the frame where the rehearsal got there, so that a look does not poll the screen before.
            read -r state <&3
            frame=$(jq .frame <<<"$state")
            until_frame "$frame"
            ;;
        look)
            look "${args[@]}"
            frame=$(wc -l <"$FRAME_LOG")
            ;;
        tap) point "${args[@]}" click 1 ;;
        fight)
            point 160 420 mousedown 1
            for ((fought = 0; fought < args[0]; fought += 30)); do
                point "$(sweep_x "$fought")" 420
                frame=$((frame + 30))
                until_frame "$frame"
            done
            xdotool mouseup 1
            ;;
        shot)
            echo "${args[0]} $(peak_memory)" >>"$3"
            [[ -z ${SHOTS:-} ]] ||
                import -window root -crop "$(window_area)" +repage "$SHOTS/$1-$(printf %02d "$(wc -l <"$3")")-${args[0]}.png"
            ;;
        battle) echo "$(now) $rest" >>"$2" ;;
        calm) echo "$(now) -" >>"$2" ;;
        change) echo "$(now) $rest" >>"$4" ;;
        esac
    done 4< <(grep -n -v -e '^#' -e '^$' "$bench_folder/$1.steps")
}

# whole_launch NAME WHAT: plays a launch from its start to its last step and reports its peak, never reset.
whole_launch() {
    local states=$XDG_DATA_HOME/states fades=$XDG_DATA_HOME/fades marks=$XDG_DATA_HOME/marks
    local peaks=$XDG_DATA_HOME/peaks changes=$XDG_DATA_HOME/changes steps=$XDG_DATA_HOME/steps peak
    rehearse "$1" "$states" "$fades"
    : >"$marks"
    : >"$peaks"
    : >"$changes"
    : >"$steps"
    cp "$bench_folder/$1.json" "$profile"
    # The rehearsal's seed, so that the window's game plays the same chance as far as the same frames and
    # touches take it: the splash and the story, which no touch hurries, frame for frame.
    FRAME_BLACK=1 FRAME_SEED=$rehearsal_seed launch
    until_frame 1
    window=$(xdotool search --sync --onlyvisible --name '^Voidwake$')
    drive "$1" "$marks" "$peaks" "$changes" "$steps" 3<"$states"
    peak=$(peak_memory)
    close
    echo "$peak" >>"$XDG_DATA_HOME/launch_peaks"
    echo "$1 launch (${*:2}): peak memory $peak MiB, $(awk -v peak="$peak" '
        $2 >= peak && found == "" { found = $1 }
        END { print found == "" ? "reached after the last shot" : "reached by the shot of the " found }
    ' "$peaks")"
    battle_gaps "$marks" "$steps" "$1" | tee -a "$XDG_DATA_HOME/launch_gaps"
    black_at_changes "$changes" "$fades" | tee -a "$XDG_DATA_HOME/launch_blacks"
}

# battle_gaps MARKS STEPS NAME: the longest gap between two frames in battle, and for each of its kinds; and of the
# longest, the step under way and the processor time that the frame which ended it took, the main thread's and the
# rest of the process's, the renderer's threads, so that a slow frame can be told from a wait.
battle_gaps() {
    awk -v launch="$3" '
        FILENAME == ARGV[1] { at[++marks] = $1; $1 = ""; what[marks] = substr($0, 2); next }
        FILENAME == ARGV[2] { begins[++steps] = $1; line[steps] = $2; $1 = $2 = ""; said[steps] = substr($0, 3); next }
        {
            # A gap is put down to what was under way at the frame before it.
            while (mark < marks && at[mark + 1] <= last) { now = what[++mark]; began[now] = at[mark] }
            while (step < steps && begins[step + 1] <= last) ++step
            gap = $1 - last
            if (FNR > 1 && now != "" && now != "-") {
                ++frames; mains += $2 - lastMain; rests += $NF - lastWhole - ($2 - lastMain)
                if (!(now in longest)) order[++kinds] = now
                if (gap > longest[now]) { longest[now] = gap; into[now] = (last - began[now]) / 1000 }
                if (gap > most) {
                    most = gap; worst = now; frame = FNR; main = $2 - lastMain; rest = $NF - lastWhole - main
                    after = (last - begins[step]) / 1000; worstStep = step
                }
            }
            last = $1
            lastMain = $2
            lastWhole = $NF
        }
        END {
            for (kind = 1; kind <= kinds; ++kind) {
                list = list sprintf("%s%s %.0f ms, %.1f s into it", kind > 1 ? "; " : "", order[kind],
                                    longest[order[kind]], into[order[kind]])
            }
            printf "  longest gap between two frames in battle: %.0f ms, in %s (%s)\n", most, worst, list
            verdict = main >= most / 2 ? "a slow frame, the main thread at work for most of it" : \
                      "the main thread waiting for most of it"
            printf "    up to frame %d, %.2f s after line %d of %s.steps, \"%s\": the main thread took %.1f ms of" \
                   " processor time in it and the rest of the process %.1f ms, against %.1f and %.1f ms in a battle" \
                   " frame on average: %s\n", frame, after, line[worstStep], launch, said[worstStep], main, rest,
                   mains / frames, rests / frames, verdict
        }
    ' "$1" "$2" "$FRAME_LOG"
}

# black_at_changes CHANGES FADES: for each change of screen, how long the window showed black, against the black
# frames that the game's own fades drew in the rehearsal, at 30 a second. A black frame is on the window from its
# own swap to the next, and a frame shown before the first change is put down to it.
black_at_changes() {
    awk '
        function counted(frames) { return frames + 0 " frame" (frames == 1 ? "" : "s") }
        FILENAME == ARGV[1] { at[++changes] = $1; $1 = $2 = ""; what[changes] = substr($0, 3); next }
        FILENAME == ARGV[2] { own[$2] += $3; next }
        {
            if (FNR > 1 && black) { shown[change] += $1 - last; ++frames[change] }
            while (change < changes && at[change + 1] <= $1) ++change
            if (change == 0) change = 1
            last = $1
            black = $4
            if ($5 > probing) probing = $5
            spent += $5
        }
        END {
            for (change = 1; change <= changes; ++change) {
                beyond = shown[change] - own[change] * 1000 / 30
                if (beyond < 0) beyond = 0
                printf "  %s: black for %.0f ms in %s, its own fade %.0f ms (%s): %.0f ms beyond\n", what[change],
                       shown[change], counted(frames[change]), own[change] * 1000 / 30, counted(own[change]), beyond
            }
            printf "  telling a black frame took the probe %.2f ms a frame, at most %.2f ms\n", spent / FNR, probing
        }
    ' "$1" "$2" "$FRAME_LOG"
}
