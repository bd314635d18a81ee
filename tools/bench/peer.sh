# shellcheck shell=bash disable=SC2034,SC2154 # build and XDG_DATA_HOME are window.sh's, and so is game.
# Debian's chromium-bsu, another shoot-'em-up, played on the same display with the same probe, so that our figures
# can be put as ratios. Sourced by window.sh.

peer=/usr/games/chromium-bsu
peer_seconds=45

# play_peer: starts a game in it, sweeps from side to side with the guns firing, and reports its peak and frames.
play_peer() {
    local home=$XDG_DATA_HOME/peer from peak second rate gap
    mkdir -p "$home"
    : >"$FRAME_LOG"
    # Its own home, so that it neither reads nor changes the user's settings; a silent sound device of OpenAL's.
    HOME=$home ALSOFT_DRIVERS=null LD_PRELOAD=$build/libframe_probe.so "$peer" --window --vidmode 2 \
        >"$home/log" 2>&1 &
    game=$!
    until_frame 30
    window=$(xdotool search --sync --onlyvisible --classname '^chromium-bsu$')
    xdotool mousemove --window "$window" 400 450
    sleep 1
    [[ -z ${SHOTS:-} ]] || import -window root -crop "$(window_area)" +repage "$SHOTS/peer-1-menu.png"
    xdotool key Return # Starts a new game from its menu.
    sleep 2
    from=$(now)
    xdotool mousedown 1
    for ((second = 1; second <= peer_seconds; ++second)); do
        xdotool mousemove --window "$window" $((second % 2 ? 250 : 550)) 500
        sleep 1
        # Such a pilot loses all the ships in about twenty seconds, so a new game begins every fifteen.
        ((second % 15)) || xdotool mouseup 1 key Escape sleep 0.5 key Return mousedown 1
    done
    xdotool mouseup 1
    [[ -z ${SHOTS:-} ]] || import -window root -crop "$(window_area)" +repage "$SHOTS/peer-2-play.png"
    peak=$(peak_memory)
    close
    read -r rate gap < <(awk -v from="$from" '
        $1 >= from && !frames++ { start = $1 }
        frames > 1 { if ($1 - last > longest) longest = $1 - last }
        { last = $1 }
        END { printf "%.1f %.0f\n", 1000 * (frames - 1) / (last - start), longest }
    ' "$FRAME_LOG")
    echo "$peak $gap" >"$XDG_DATA_HOME/peer_figures"
    echo "chromium-bsu at 800 x 600, $peer_seconds s in play: peak memory $peak MiB, $rate frames a second," \
        "longest gap between two frames $gap ms"
}
