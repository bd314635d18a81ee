# Every page of the guides that the menu shows. The trader's and the pause menu's are in their tours.

for guide in opening starterDone normalDone advancedDone finalDone; do
    play "$veteran, \"guides\": {\"$guide\": true}" "$to_hub; shot $guide.png"
done
play "$veteran, \"guides\": {\"techInfo\": true, \"techDetails\": true}" \
    "$to_hub; press tech; wait 60; shot techInfo-1.png; press guide; wait 20; shot techInfo-2.png" \
    'press guide; wait 40; press tier 1; wait 30; press techBut; wait 60; shot techDetails.png'

close='tap 160 200; wait 40'
play "$veteran" "$to_hub; press info 0; wait 40; shot credits.png; $close" \
    "press info 1; wait 40; shot purify.png; $close; press crew; wait 40" \
    "press info 0; wait 40; shot crewInfo.png; $close; press info 1; wait 40; shot crewReset.png"
