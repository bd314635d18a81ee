# The title, the hub and its windows, for a new pilot and for a veteran.

play "$pilot" "$to_title; shot title-new.png; press new; wait 60; shot hub-new.png" \
    'press mode; wait 60; shot acts-new.png'
play "$(before 1 5), \"techNew\": true, \"techNewID\": [0, 13], \"difNew\": true" \
    "$to_title; shot title-continue.png; press new; wait 60; shot hub-veteran.png" \
    'press tech; wait 40; shot tech.png' \
    "$(for tier in 1 2 3; do echo "press tier $tier; wait 30; shot tech-tier$tier.png"; done)" \
    'press tier 0; wait 30; press techBut; wait 30; shot tech-sheet.png' \
    'press techInfo; wait 30; press techDone; wait 40' \
    'press crew; wait 40; shot crew.png; press recruit; wait 12; shot crew-trained.png; wait 60' \
    'press techDone; wait 40; press mode; wait 50; shot acts-veteran.png'
play "$veteran, \"crewRank\": 20" "$to_hub; press crew; wait 40; shot crew-top-rank.png"
play "$veteran, \"starium\": 4444444, \"topScore\": 4444444" "$to_hub; shot hub-seven-digits.png"
for tip in {1..8}; do
    play "$veteran, \"tips\": $tip" "$to_hub; press mode; wait 60; press start $((tip % 4)); wait 40; shot tip-$tip.png"
done
