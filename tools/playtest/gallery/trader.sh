# The trader with the fewest offers and with the most, the inspect page, the guides and a seven-digit purse.

play "$(before 0 4), \"guides\": {\"trader\": true}, \"continueGear\": {}, \"continueSalv\": 420" \
    "$resume; until eventCount 4 200; wait 40; shot arrival.png; wait 290; shot guide-1.png" \
    'press guide; wait 20; shot guide-2.png; press guide; wait 60; shot offers-3.png' \
    'press gear 0; wait 30; shot inspect-empty-slot.png; press traderReturn; wait 30' \
    'press gear 4; wait 30; press purchase; wait 40; shot purchased.png'
play "$(before 3 14), \"continueSalv\": 3400" "$resume; until eventCount 14 200; wait 300; shot offers-8.png" \
    "$(for item in 0 3 5 9; do echo "press gear $item; wait 30; shot inspect-$item.png; press traderReturn; wait 30"; done)" \
    'press gear 1; wait 30; press info; wait 40; shot guide-stats.png'
play "$(before 0 4), \"continueSalv\": 4444444, \"continueScore\": 4444444, \"starium\": 4444444" \
    "$resume; wait 60; shot seven-digits-hud.png; until eventCount 4 200; wait 300; shot seven-digits-shop.png"
