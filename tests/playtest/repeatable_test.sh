#!/usr/bin/env bash
# The same seed, profile and script give the same output and leave the same profile, from one process to the
# next. The argument is the path of playtest.
set -euo pipefail

playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# play NAME SEED
play() {
    echo '{"installed": true, "intro": false, "toured": true, "continueExist": true}' >"$folder/$1.json"
    "$playtest" --seed "$2" --profile "$folder/$1.json" >"$folder/$1" <<-SCRIPT
	until gameStage menu 400
	wait 140
	press continue
	pilot on
	wait 1500
	state
	monkey 2000
	state
	SCRIPT
    cat "$folder/$1.json" >>"$folder/$1"
}

play first 7
play second 7
play other 8
diff "$folder/first" "$folder/second"
! cmp -s "$folder/first" "$folder/other"
