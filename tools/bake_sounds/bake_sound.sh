#!/usr/bin/env bash
# Bakes one row of assets/sounds/classes.txt: flite speaks, Csound plays the recipe, SoX masters, oggenc encodes.
# Usage: bake_sound.sh SOURCES_DIR ROW_FILE OUTPUT.ogg
set -euo pipefail
export LC_ALL=C

readonly ring_out=8 # seconds rendered past a loop's end, for its notes and reverb to die away
readonly ceiling=-2 # dB; the rest is for the encoder's overshoot
readonly squeeze=5  # dB by which peaks may be limited to reach a row's loudness

sources=$(realpath "$1")
read -r name seconds ending loudness recipe arguments <"$2"
output=$(realpath -m "$3")
channels=1
[[ $name == music/* ]] && channels=2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# Repeatable, undithered and quiet, so that the same sources give the same bytes.
sox() { command sox -R -D -V1 "$@"; }

# Replaces each {voice stretch words} among the arguments with the name of a recording of those words.
speak_lines() {
    local line='\{([a-z]+) ([0-9.]+) ([^}]+)\}' count=0
    local trim_start=(silence 1 0.005 0.2%)
    while [[ $arguments =~ $line ]]; do
        local file=line$((++count)).wav
        flite -voice "${BASH_REMATCH[1]}" --setf duration_stretch="${BASH_REMATCH[2]}" \
            -t "${BASH_REMATCH[3]}" -o spoken.wav
        sox spoken.wav "$file" gain -n -3 rate 44100 "${trim_start[@]}" reverse "${trim_start[@]}" reverse
        arguments=${arguments/"${BASH_REMATCH[0]}"/\"$file\"}
    done
}

play_recipe() {
    cat >sound.orc <<ORC
sr = 44100
ksmps = 16
nchnls = $channels
0dbfs = 32 ; ample headroom: the level is set afterwards
seed $(($(cksum <<<"$name" | cut -d' ' -f1) % 1000000 + 1))
#include "$sources/_kit.orc"
#include "$sources/${recipe%:*}.orc"
ORC
    local rest=0.01
    [[ $ending == loop ]] && rest=$ring_out
    printf 'i "%s" 0 %s %s\nf 0 [%s + %s]\n' "${recipe#*:}" "$seconds" "$arguments" "$seconds" "$rest" >sound.sco
    if ! csound --nodisplays -m0 --wave --format=float -o played.wav sound.orc sound.sco >log 2>&1 ||
        ! grep -q '\b0 errors in performance' log; then
        cat log >&2
        exit 1
    fi
}

# Cuts the sound to its length. What rings on past a loop's end is mixed into its start, which hides the seam.
cut_to_length() {
    sox played.wav clean.wav highpass 28
    if [[ $ending == loop ]]; then
        sox clean.wav tail.wav trim "$seconds"
        sox -m clean.wav tail.wav cut.wav trim 0 "$seconds" gain -n -12
    else
        sox clean.wav cut.wav trim 0 "$seconds" fade h 0.002 -0 "$ending" gain -n -12
    fi
}

# Loudness is the RMS level of the loudest stretch, weighted as the ear and a small speaker weight it.
set_loudness() {
    local measured limited lowered
    measured=$(sox cut.wav -n highpass -1 120 treble 4 1500 pad 0.5 0.5 stats -w 0.1 2>&1 |
        awk '/^RMS Pk dB/ { print $4 + 12 }')
    read -r limited lowered < <(awk -v gain="$loudness" -v measured="$measured" -v ceiling=$ceiling \
        -v squeeze=$squeeze 'BEGIN {
            gain -= measured + ceiling
            print (gain < 0 ? 0 : gain > squeeze ? squeeze : gain), ceiling + (gain < 0 ? gain : 0)
        }')
    sox cut.wav -b 16 mastered.wav gain 11.99 gain -l "$limited" gain "$lowered"
}

speak_lines
play_recipe
cut_to_length
set_loudness
oggenc --quiet --quality 5 --serial 1 -o sound.ogg mastered.wav
install -D -m 644 sound.ogg "$output"
