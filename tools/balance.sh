#!/usr/bin/env bash
# Plays the campaign with each bot and prints the outcomes as a Markdown table: balance.sh [SEED]...
#
# A cell holds one outcome for each seed: an x for each loss, then the allies left and the seconds that the win took.
# "good" and "casual" play from a new save to level 26. "idle" tries each level once, from the save with which "good"
# arrived there. Needs build/release/playtest; JOBS games run at once.
set -euo pipefail
cd "$(dirname "$0")/.."

readonly goal=26
seeds=("$@")
((${#seeds[@]})) || seeds=(1 2 3)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# play BOT SEED SAVE GOAL...
play() {
    echo "bot $1 ${*:4}" | build/release/playtest --seed "$2" --save "$3" >>"$work/$1-$2.log" ||
        echo "$1 did not get through with seed $2" >&2
}

# campaign BOT SEED
campaign() {
    local save=$work/$1-$2 level
    mkdir "$save"
    if [[ $1 == casual ]]; then
        play casual "$2" "$save" level $goal
        return
    fi
    for ((level = 2; level <= goal; level++)); do
        play good "$2" "$save" level $level
        ((level < goal)) || break
        cp -r "$save" "$save-$level"
        play idle "$2" "$save-$level" once
    done
}

for seed in "${seeds[@]}"; do
    for bot in good casual; do
        while (($(jobs -rp | wc -l) >= ${JOBS:-4})); do wait -n; done
        campaign $bot "$seed" &
    done
done
wait

cd "$work"
awk -v goal=$goal -v seedList="${seeds[*]}" '
    function field(name) {
        match($0, "\"" name "\":\"?[^,\"}]*")
        value = substr($0, RSTART, RLENGTH)
        sub(/.*:"?/, "", value)
        return value
    }
    function bySeed(values, bot, level,    i, text) {
        for (i = 1; i in seeds; i++) text = text (i > 1 ? ", " : "") values[bot, seeds[i], level]
        return text
    }
    FNR == 1 { split(FILENAME, run, /[-.]/) }
    /^(warning|error): / { problems++ }
    /^result / {
        key = run[1] SUBSEP run[2] SUBSEP field("level")
        won = field("won") == "true"
        outcome[key] = outcome[key] (won ? field("allies") "/" field("seconds") "s" : "x")
        losses[run[1], run[2], 0] += !won
        scene[run[1], field("level")] = field("scene")
    }
    END {
        split(seedList, seeds, " ")
        print "| level | scene | good | idle | scene | casual |\n|---|---|---|---|---|---|"
        for (level = 1; level < goal; level++) {
            printf "| %d | %s | %s | %s | %s | %s |\n", level, scene["good", level], bySeed(outcome, "good", level),
                (level > 1 ? bySeed(outcome, "idle", level) : ""), scene["casual", level], bySeed(outcome, "casual", level)
        }
        printf "| losses | | %s | %s | | %s |\n", bySeed(losses, "good", 0), bySeed(losses, "idle", 0),
            bySeed(losses, "casual", 0)
        printf "\nWarnings and errors logged: %d\n", problems
    }' *.log
