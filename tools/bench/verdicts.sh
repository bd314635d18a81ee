# shellcheck shell=bash disable=SC2154 # two, all_cores and XDG_DATA_HOME are window.sh's.
# The figures that window.sh has noted, against the aims of docs/performance.md. Sourced by window.sh, last.

# A change of screen may show black for as long as its own fade draws it, give or take half a frame.
black_slack_ms=17

verdict() { if awk "BEGIN { exit !($1) }"; then echo met; else echo "**missed**"; fi; }

# scene_figure CORES NAME N: the Nth figure of in_play (from 1) of that scene on those cores.
scene_figure() {
    awk -F'|' -v cores="$1" -v name="$2" -v n="$3" '
        $1 == cores && $2 == name { split($3, f, " "); print f[n] }' "$XDG_DATA_HOME/scenes"
}

# most_of N [CORES]: the largest Nth figure of our scenes, on those cores or on any.
most_of() {
    awk -F'|' -v cores="${2:-}" -v n="$1" '
        $2 != "chromium-bsu" && (cores == "" || $1 == cores) { split($3, f, " "); if (f[n] > most) most = f[n] }
        END { print most + 0 }' "$XDG_DATA_HOME/scenes"
}

read -r peer_peak peer_gap <"$XDG_DATA_HOME/peer_figures"
largest=$(sort -n "$XDG_DATA_HOME/launch_peaks" | tail -1)
longest=$(grep -o '[0-9]* ms, in' "$XDG_DATA_HOME/launch_gaps" | sort -n | tail -1 | cut -d' ' -f1)
scene_gap_two=$(most_of 4 "$two")
scene_gap_four=$(most_of 4 "$all_cores")
rates=$(for name in "squad wave" Ancient endgame; do scene_figure "$two" "$name" 1; done | xargs)
slowest=$(tr ' ' '\n' <<<"$rates" | sort -n | head -1)
ours_cpu=$(scene_figure "$two" "squad wave" 2)
peer_cpu=$(scene_figure "$two" chromium-bsu 2)
ours_cpu_four=$(scene_figure "$all_cores" "squad wave" 2)
peer_cpu_four=$(scene_figure "$all_cores" chromium-bsu 2)
worst_black=$(awk '{ sub(/^ */, "") } / ms beyond$/ {
        beyond = $(NF - 2); if (worst == "" || beyond > most) { most = beyond; worst = $0; sub(/:.*/, "", worst) } }
    END { printf "%.0f ms, %s\n", most, worst }' "$XDG_DATA_HOME/launch_blacks")
too_black=$(awk -v slack="$black_slack_ms" '/ ms beyond$/ && $(NF - 2) > slack' "$XDG_DATA_HOME/launch_blacks" |
    wc -l)
changes=$(grep -c ' ms beyond$' "$XDG_DATA_HOME/launch_blacks")
calls=$(sed -nE 's/^draw calls over the final act: at most ([0-9]+), and ([0-9]+) at the trader$/\1 \2/p' \
    "$XDG_DATA_HOME/logic")
read -r calls_flying calls_trader <<<"$calls"
calls_window=$(most_of 6)
start=$(grep -o '[0-9]* ms' "$XDG_DATA_HOME/start" | cut -d' ' -f1)
main_stage_1=$(scene_figure "$all_cores" "squad wave" 5)
read -r logic_mean logic_tail < <(sed -nE 's/^game logic .*: mean ([0-9.]+) ms, 99.9th percentile ([0-9.]+) ms.*/\1 \2/p' \
    "$XDG_DATA_HOME/logic")

echo "against the aims:"
echo "  on 2 cores, 30 frames a second in a squad wave, at the Ancient and at the endgame: $rates:" \
    "$(verdict "$slowest >= 29.5")"
echo "  a squad wave's CPU a second no more than chromium-bsu's on the same cores: on 2 cores $ours_cpu against" \
    "$peer_cpu, $(ratio "$ours_cpu" "$peer_cpu") times: $(verdict "$ours_cpu <= $peer_cpu"); on 4 cores" \
    "$ours_cpu_four against $peer_cpu_four, $(ratio "$ours_cpu_four" "$peer_cpu_four") times"
echo "  a whole launch's peak below chromium-bsu's: $largest MiB against $peer_peak MiB," \
    "$(ratio "$largest" "$peer_peak") times: $(verdict "$largest < $peer_peak")"
echo "  no change of screen with more black than its own fade, give or take $black_slack_ms ms: $too_black of" \
    "$changes changes beyond it, the most $worst_black: $(verdict "$too_black == 0")"
echo "  no gap in battle over 50 ms: $longest ms in the whole launches (chromium-bsu's longest in play $peer_gap ms," \
    "$(ratio "$longest" "$peer_gap") times), and in the scenes $scene_gap_two ms on 2 cores and $scene_gap_four ms on" \
    "4: $(verdict "$longest <= 50 && $scene_gap_two <= 50 && $scene_gap_four <= 50")"
echo "  at most 12 draw calls a frame: $calls_flying in flight and $calls_trader at the trader over the final act," \
    "$calls_window in the window's scenes: $(verdict "$calls_flying <= 12 && $calls_trader <= 12 && $calls_window <= 12")"
echo "  start to first frame within 250 ms: $start ms: $(verdict "$start <= 250")"
echo "  the main thread within 0.65 ms a frame in a squad wave, on 4 cores: $main_stage_1 ms:" \
    "$(verdict "$main_stage_1 <= 0.65")"
echo "  game logic within 0.05 ms a frame on average and 1 ms at the 99.9th percentile: $logic_mean ms and" \
    "$logic_tail ms: $(verdict "$logic_mean <= 0.05 && $logic_tail <= 1")"
