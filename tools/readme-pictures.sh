#!/usr/bin/env bash
# Takes the README's pictures again, with the playtest driver of the release build.
set -euo pipefail
cd "$(dirname "$0")/.."
playtest=${1:-build/release/playtest}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p docs/pictures

# picture NAME SAVE SCRIPT: plays the script from a save with those keys. The ad network offers nothing.
picture() {
    mkdir "$work/$1"
    echo "{$2}" >"$work/$1/progress.json"
    printf 'service noFill on\nawait Start\n%s\nshot %s\n' "$3" "$work/$1.png" |
        "$playtest" --save "$work/$1" --size 450x800 >/dev/null
    pngquant --force --strip --speed 1 --floyd=0.5 --output "docs/pictures/$1.png" "$work/$1.png"
}

# campaign LEVEL THEME SCENE ENVIRONMENT GOLD: the keys that open that level, with the squad earned by then.
campaign() {
    local troop=$(($1 < 15 ? $1 / 3 - 1 : 4))
    echo "\"Progress\": {\"_levelCount\": $1, \"_levelTheme\": $2, \"_levelSceneIndex\": $3, \"_enviSceneIndex\": $4},
          \"Rewards\": {\"_goldCount\": $5}, \"Troop\": {\"troopUnlockIndex\": $troop, \"lastTroopUnlockIndex\": $troop}"
}

# guns GUN: the keys that put that machine gun in the player's hands.
guns() { echo "\"StoreMGs_0\": {\"state\": \"Unequipped\"}, \"StoreMGs_$1\": {\"level\": 1, \"state\": \"Equipped\"}"; }

# firefight SECONDS FLIGHT: lets the enemy come on under the lock, then fires both weapons and waits for the blast.
firefight() { printf 'tap Start\nwait %s\ntap Missile\nwait %s\ndown 1 MachineGun\nwait 0.55' "$1" "$2"; }

night='"SpecialMission": {"_inSpecialMission": true, "_attackLevelCount": 1, "_escapeLevelCount": 1, "_nightLevelCount": 2}'

picture start "$(campaign 5 0 3 0 640)" 'wait 1.5'
picture battle "$(campaign 10 1 1 1 385), $(guns 3)" "$(firefight 15 0.55)"
picture night "$(campaign 28 0 4 2 1140), $night, $(guns 4)" "$(firefight 10.5 0.65)"
picture store "$(campaign 16 2 0 0 4200), $(guns 1)" $'tap Store\nawait CloseStore\nwait 1'
