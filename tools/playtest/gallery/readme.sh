# The README's pictures. The moments are chosen by eye, so look again after a change to the rules or the pilot.

# battle NAME ACT STAGE FRAME SCORE [KEYS]
battle() {
    play "$(before "$2" "$3"), \"continueScore\": $5${6:+, $6}" \
        "$resume; pilot on; until eventCount $3 900; wait $4; shot battle-$1.png"
}

battle 1-squads 3 11 970 8140
battle 2-vortex 2 7 430 3260 "$(hazard 3)"
battle 3-titan 3 8 570 5730
battle 4-ancient 3 18 755 21480

play "$veteran" 'wait 200; shot screens-1-splash.png' "$to_hub; shot screens-2-hub.png" \
    'press tech; wait 40; press tier 1; wait 30; shot screens-3-tech.png'
play "$(before 3 14), \"continueSalv\": 3400" "$resume; until eventCount 14 200; wait 300; shot screens-4-trader.png"
