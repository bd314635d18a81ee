# Each boss: its banner, its greeting and the fight. Then the last words of one.

for boss in titan:0:8 stormer:1:13 ancient:2:18; do
    IFS=: read -r name act stage <<<"$boss"
    play "$(before "$act" "$stage")" "$resume; pilot on; until eventCount $stage 200" \
        "$(shots "$name" 30 190 120 120 200 300)"
done
play "$(before 3 8)" "$resume; pilot on; until eventCount 8 200" "$(shots titan-end 620 70 30)"
