# Each kind of stage with its banner, its notices and the crew's talk.

play "$(before 1 2), \"pauseGuide\": false" "$resume; pilot on; until eventCount 2 200" "$(shots squads 30 400)"
play "$(before 2 5)" "$resume; pilot on; until eventCount 5 200" "$(shots formation 30 300)"
for stage in meteors:1 bomb:2 vortex:3 flock:5 spirits:9 caches:10; do
    play "$(before 1 7), $(hazard "${stage#*:}")" "$resume; pilot on; until eventCount 7 200" \
        "$(shots "${stage%:*}" 45 100 250)" "until eventCount 8 3000; wait 25; shot ${stage%:*}-end.png"
done

# A talk between stages, with the ship in the corners, and the choice of ability under it.
play "$(before 1 10), \"continueSpecialAbility\": \"plus\", \"continueSpecialAbilityCD\": 0" \
    "$resume; wait 140; shot talk-1.png; down 1 5 470; move 1 5 470; wait 50; shot talk-2-left.png" \
    'move 1 315 470; wait 60; shot talk-3-right.png; move 1 160 150; wait 60; shot talk-4-top.png' \
    'move 1 120 470; wait 50; up 1 120 470; press item; wait 30; shot talk-5-abilities.png; tap 200 200' \
    'until timeline warp 600' "$(shots warp 20 50 50)"
