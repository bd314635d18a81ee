# A first launch: the splash, the story and the tutorial.

play '"intro": true' 'wait 200; shot 1-splash.png; until gameStage storyIntro 400' \
    "$(shots 2-story 150 140 110 130 120 90 130 190 110)" \
    'until gameStage battle 900' "$(shots 3-arrival 50 130 130)" 'pilot on' \
    "$(for phase in 2 3 4 5 8 7 9 11 12; do
        printf 'until timelinePhase %d 3000; wait 20; shot 4-tutorial-%02d.png;' "$phase" $((++step))
    done)" \
    'until timeline warp 300' "$(shots 5-warp 20 45)"
