# What the tours share. A tour runs in the folder that takes its pictures.

# Profiles, as the inside of a JSON object. Of two equal keys the later one holds.
pilot='"intro": false, "toured": true, "pauseGuide": true, "guides": {}'
veteran="$pilot"', "topScore": 48210, "starium": 1260, "difMax": 3, "difCompletes": [12, 3, 1, 0],
    "techUnlocked": [0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 20, 21, 22, 23, 25, 26, 28, 29, 38],
    "tech": [5, 15, 1, 38], "crewRank": 12, "guidesTinyFlash": 0, "guidesCarrierFlash": 0,
    "crewStats": {"damage": 46, "fire": 32, "armor": 25, "ammo": 18, "regen": 7}'
frail='"tech": [null, null, null, null], "continueHP": 1, "continueStats": {}, "continueGear": {}'

# play PROFILE STEP...: one launch. A step is one or more playtest commands, parted by semicolons.
# SEED and SETTINGS may be set for the call.
play() {
    echo "{\"installed\": true, $1}" >profile.json
    echo "{${SETTINGS:-}}" >settings.json
    printf '%s\n' "${@:2}" | tr ';' '\n' |
        "$playtest" --seed "${SEED:-1}" --profile profile.json --settings settings.json
    rm -f profile.json* settings.json
}

# shots NAME WAIT...: the steps that take a numbered picture after each wait.
shots() {
    local name=$1 number=0 frames
    for frames in "${@:2}"; do printf 'wait %d; shot %s-%02d.png;' "$frames" "$name" $((++number)); done
}

# before ACT STAGE: a veteran's profile whose run resumes with that stage. Acts count from 0.
before() {
    echo "$veteran, \"continueExist\": true, \"continueDif\": $1, \"continueEventCount\": $(($2 - 1)),
        \"continueSector\": $(($2 < 10 ? 0 : $2 < 15 ? 1 : 2))"
}

# hazard TIMELINE: the keys that make it the run's next hazard.
hazard() {
    echo "\"continueEventLine\": [$1, $1, $1, $1, $1]"
}

to_title='until gameStage menu 400; wait 240'
to_hub="$to_title; press new; wait 60"
resume="$to_title; press continue; shield on"
