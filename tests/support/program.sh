# Sourced by the tests that run the real program, whose path is their argument. It gives the program a home of its
# own, and at the exit deletes that and kills the process `pid`, if one is set.

program=$1
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME
export ASAN_OPTIONS=detect_leaks=0 # The graphics driver is unloaded with its caches still in memory.
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
profile=$XDG_DATA_HOME/voidwake/cache.json
errors=$XDG_DATA_HOME/errors # What a test sends here is shown if it fails.
pid=
trap '[[ -z $pid ]] || kill -KILL "$pid" || true; rm -rf "$XDG_DATA_HOME"' EXIT

fail() {
    echo "$1" >&2
    [[ ! -e $errors ]] || cat "$errors" >&2
    exit 1
}
