# The pause menu, and the house's advertising.

play "$(before 1 6)" "$resume; pilot on; wait 400; pilot off; press pause; wait 30; shot pause.png" \
    'press inGameTech; wait 30; shot pause-tech.png; press techInfo; wait 30; press quit; wait 50; shot quit.png'
SETTINGS='"bannerUnit": "house", "interstitialUnit": "house"' play "$(before 3 6), $frail" \
    "$resume; wait 300; shot house-banner.png; shield off; until gameStage results 30000; wait 200" \
    'press finish; wait 30; shot house-interstitial.png'
