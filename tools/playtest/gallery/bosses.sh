# Each boss: its banner, its greeting, the fight and its last words.

for boss in titan:0:8 stormer:1:13 ancient:2:18; do
    IFS=: read -r name act stage <<<"$boss"
    play "$(before "$act" "$stage")" "$resume; pilot on; until eventCount $stage 200" \
        "$(shots "$name" 30 190 120 120 200 300)"
done
