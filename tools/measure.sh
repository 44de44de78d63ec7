#!/usr/bin/env bash
# Measures every figure of docs/performance.md, in about fifteen minutes once built. Let nothing else run meanwhile.
set -euo pipefail
cd "$(dirname "$0")/.."

# benchmarks FILTER [OPTION...]
benchmarks() {
    build/release/benchmarks --benchmark_filter="$1" "${@:2}" 2>/dev/null | grep -v '^-\|^Benchmark'
}

# milliseconds_until TEXT: reads the game's log up to that text, and prints the time since $start.
milliseconds_until() {
    local line
    while read -r -t 60 line; do
        if [[ $line == *"$1"* ]]; then
            echo $((($(date +%s%N) - start) / 1000000))
            return
        fi
    done
    echo never
}

# launch LABEL CACHE: a new player starts the real executable. The GL driver keeps its compiled shaders in CACHE.
launch() {
    local data log
    data=$(mktemp -d -p "$scratch")
    start=$(date +%s%N)
    exec {log}< <(XDG_DATA_HOME=$data XDG_CACHE_HOME=$2 ALSOFT_DRIVERS=null exec build/release/ridgewatch)
    local pid=$!
    echo "Launch/$1: first frame after $(milliseconds_until 'first frame' <&$log) ms," \
        "tutorial loaded after $(milliseconds_until SceneLoaded <&$log) ms"
    kill -TERM $pid
    cat <&$log >/dev/null
}

if [[ ${1:-} == --on-display ]]; then
    export SDL_VIDEODRIVER=x11 LIBGL_ALWAYS_SOFTWARE=1
    benchmarks WindowFrame
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    launch FirstEver "$scratch"
    launch Again "$scratch"
    exit
fi

cmake --preset release >/dev/null
cmake --build --preset release --target ridgewatch benchmarks >/dev/null

# A shared machine can slow a whole run down by half: the battles are run five times, for their median and best.
benchmarks BattleFrame --benchmark_repetitions=5 --benchmark_report_aggregates_only | grep -E '_(median|best) '
benchmarks 'LevelSwap|WalkingSensingUnits|DrawListBuild/OneKind|^Save$'
benchmarks Campaign
# The most that check-content accepts lasts some 27 minutes of game time, about eight minutes of the processor's.
benchmarks WorstAccepted
xvfb-run --auto-servernum --server-args="-screen 0 1920x1080x24" tools/measure.sh --on-display
