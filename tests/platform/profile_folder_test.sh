#!/usr/bin/env bash
# The real program, whose path is the argument, and its profile folder: a second launch on the profile is refused
# in one line while the first plays on, where no folder can be made, the game plays on without writing anywhere
# else, and a relative XDG_DATA_HOME or HOME never names a folder in the working folder.
set -euo pipefail
source "$(dirname "$0")/../support/program.sh"
export SDL_AUDIODRIVER=none

# launch [ENV...]: starts the game in the folder `where` (the working folder, if unset) and waits for its window.
launch() {
    (cd "${where:-.}" && exec env "$@" "$program") 2>>"$errors" &
    pid=$!
    timeout 60 xdotool search --sync --name '^Voidwake$' >/dev/null || fail "no window opened"
}

close() {
    kill -TERM "$pid"
    wait "$pid" || fail "the exit was not orderly"
    pid=
}

first=$XDG_DATA_HOME/first
launch
mv "$errors" "$first"
if timeout 60 "$program" 2>"$errors"; then fail "a second launch ran on the same profile"; fi
[[ $(wc -l <"$errors") == 1 ]] && grep -q "already running" "$errors" || fail "expected one line, not:"
kill -0 "$pid" || fail "the first launch ended"
close
grep -q '"starium"' "$profile" || fail "the first launch kept no profile"
grep -v "no audio device" "$first" >"$errors" && fail "the first launch said more:"

work=$XDG_DATA_HOME/work
mkdir "$work"
echo 'not a profile' >"$work/cache.json"
: >"$XDG_DATA_HOME/file"
rm -f "$errors"
where=$work launch XDG_DATA_HOME="$XDG_DATA_HOME/file"
close
[[ $(ls -A "$work") == cache.json && $(<"$work/cache.json") == 'not a profile' ]] || fail "the working folder changed"
[[ $(grep -c "progress will not be kept" "$errors") == 1 ]] || fail "expected one line about the lost progress, not:"
grep -v "no audio device\|progress will not be kept" "$errors" && fail "it said more:"

home=$XDG_DATA_HOME/home
rm -f "$errors"
where=$work launch XDG_DATA_HOME=data HOME="$home"
close
[[ $(ls -A "$work") == cache.json ]] || fail "a relative XDG_DATA_HOME was taken for a folder"
grep -q '"starium"' "$home/.local/share/voidwake/cache.json" || fail "the profile is not in HOME"
grep -v "no audio device" "$errors" && fail "it said more:"

rm -f "$errors"
where=$work launch -u XDG_DATA_HOME HOME=home MESA_SHADER_CACHE_DISABLE=true
close
[[ $(ls -A "$work") == cache.json ]] || fail "a relative HOME was taken for a folder"
[[ $(grep -c "progress will not be kept" "$errors") == 1 ]] || fail "expected one line about the lost progress, not:"
grep -v "no audio device\|progress will not be kept" "$errors" && fail "it said more:"
exit 0
