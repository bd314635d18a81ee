#!/usr/bin/env bash
# The frame probe, the first argument, hands a program the seed that $FRAME_SEED names where it draws one from
# std::random_device, as the game does; first_draw, the second, prints what it drew.
set -euo pipefail
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0

for seed in 1 4000000000; do
    drawn=$(FRAME_SEED=$seed LD_PRELOAD=$1 "$2")
    [[ $drawn == "$seed" ]] || {
        echo "with FRAME_SEED=$seed the program drew $drawn" >&2
        exit 1
    }
done
