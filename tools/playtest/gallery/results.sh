# The ends of a run: defeat, an act's victory, one with every planet and the end of the last act.

planets='"continuePlanetsCatched": [1, "Aurelia", 2, "Borealis", 3, "Cinder", 5, "Dunmarrow", 6, "Ember", 10, "Farhaven"]'
play "$(before 3 2), $frail, \"continueScore\": 3100" \
    "$resume; shield off; until gameStage results 30000; wait 300; shot defeat.png"
play "$(before 1 14), $planets" "$resume; until timeline runComplete 200" "$(shots complete 60 200)" \
    'until gameStage results 900; wait 420; shot victory.png'
all='"continuePlanetsCatched": [1, "Oceanian", 2, "Denus", 3, "Matanus", 4, "Junthun", 5, "Gothitican",
    6, "Primontalion", 7, "Magnatharus", 8, "Desertan", 9, "Gragogh", 10, "M-Kur"]'
play "$(before 1 14), $all, \"continueScore\": 4444444" "$resume; until gameStage results 3000; wait 420" \
    'shot victory-every-planet.png'
play "$(before 3 19), \"continueScore\": 123456" "$resume; until timeline endgame 200" "$(shots endgame 100 420 115)" \
    'until gameStage results 900; wait 420; shot victory-final.png'
