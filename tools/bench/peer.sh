# shellcheck shell=bash disable=SC2034,SC2154 # build, XDG_DATA_HOME and the rest are window.sh's, and so is game.
# Debian's chromium-bsu, another shoot-'em-up, played on the same display and cores with the same probe, so that
# our figures can be put as ratios. Sourced by window.sh.

peer=/usr/games/chromium-bsu

# play_peer: on the game's cores, starts a game in it and sweeps from side to side with the guns firing for as
# long as a scene of ours, and reports its figures as scene does, with its peak and longest gap in peer_figures.
play_peer() {
    local home=$XDG_DATA_HOME/peer from cpu figures peak second threads
    mkdir -p "$home"
    : >"$FRAME_LOG"
    # Its own home, so that it neither reads nor changes the user's settings; a silent sound device of OpenAL's.
    taskset -c "$game_cores" env HOME="$home" ALSOFT_DRIVERS=null LD_PRELOAD="$build/libframe_probe.so" "$peer" \
        --window --vidmode 2 >"$home/log" 2>&1 &
    game=$!
    until_frame 30
    window=$(xdotool search --sync --onlyvisible --classname '^chromium-bsu$')
    xdotool mousemove --window "$window" 400 450
    sleep 1
    [[ -z ${SHOTS:-} ]] || import -window root -crop "$(window_area)" +repage "$SHOTS/peer-1-menu.png"
    xdotool key Return # Starts a new game from its menu.
    sleep 2
    from=$(now)
    cpu=$(cpu_ms)
    xdotool mousedown 1
    for ((second = 1; second <= scene_seconds; ++second)); do
        xdotool mousemove --window "$window" $((second % 2 ? 250 : 550)) 500
        sleep 1
        # Such a pilot loses all the ships in about twenty seconds, so a new game begins every fifteen.
        ((second % 15)) || xdotool mouseup 1 key Escape sleep 0.5 key Return mousedown 1
    done
    xdotool mouseup 1
    figures=$(in_play "$from" "$cpu")
    threads=$(renderer_threads)
    [[ -z ${SHOTS:-} ]] || import -window root -crop "$(window_area)" +repage "$SHOTS/peer-2-play.png"
    peak=$(peak_memory)
    close
    echo "$peak $(cut -d' ' -f4 <<<"$figures")" >"$XDG_DATA_HOME/peer_figures"
    echo "  chromium-bsu at 800 x 600: $(in_words "$figures" peer); the renderer's threads $threads; peak memory $peak MiB"
    echo "$game_cores|chromium-bsu|$figures" >>"$XDG_DATA_HOME/scenes"
}
