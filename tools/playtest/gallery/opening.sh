# A first launch: the splash, the story and the tutorial.

play '"intro": true' 'wait 200; shot 1-splash.png; until gameStage storyIntro 400' \
    "$(shots 2-story 150 140 110 130 120 90 130 190 110)" \
    'until gameStage battle 900; shield on' "$(shots 3-arrival 50 150 110)" \
    'until timelinePhase 2 900' "$(shots 4-basics 20 90 160)" \
    'pilot on; until timelinePhase 5 3000; pilot off; wait 60; shot 5-ammo.png' \
    'pilot on; until timelinePhase 8 3000; pilot off; wait 80; shot 6-cannons.png' \
    'pilot on; until timelinePhase 7 3000; wait 60; shot 7-big-alien.png' \
    'until timelinePhase 9 3000; pilot off; wait 120; shot 8-cache.png' \
    'pilot on; until timelinePhase 12 3000; wait 20; shot 9-praise.png' \
    'until timeline warp 300' "$(shots 9-warp 20 45)"
