#!/usr/bin/env bash
# The frame probe, the first argument, hands a program the seed that $FRAME_SEED names where it first draws one
# from std::random_device, as the game draws its seed, and leaves later draws to chance, which the profile's
# storage needs for names that differ; first_draw, the second, prints what it drew first and how many different
# numbers it drew after.
set -euo pipefail
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0

for seed in 0 1 4000000000; do
    drawn=$(FRAME_SEED=$seed LD_PRELOAD=$1 "$2" | xargs)
    [[ ${drawn%% *} == "$seed" && ${drawn##* } -gt 1 ]] || {
        echo "with FRAME_SEED=$seed the program drew $drawn: the seed, then how many differed" >&2
        exit 1
    }
done
