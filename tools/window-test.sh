#!/usr/bin/env bash
# Starts the real executable on a virtual display, starts the tutorial with a click in a wide window, and takes it
# through a resize and a minimising. Also checks how it fails with no display and with no OpenGL ES 3. Every step waits
# for a line of the log, so a busy machine only makes it slower.
#
# With --fight it goes on to win the level with the mouse and Space, and a wave with the right button. That is a real
# battle, aimed by reading the picture, which bad luck can lose; so CI leaves it out.
set -euo pipefail
cd "$(dirname "$0")/.."
game=build/release/ridgewatch
width=640 height=400 # of the display, which the window fills; the picture is the middle 225 pixels

fail() {
    echo "window-test: $1" >&2
    exit 1
}

# refuses TEXT ENV_ARGUMENTS...: in that environment the game says TEXT, in one line, and exits with status 1.
refuses() {
    local text=$1 status=0 message
    shift
    message=$(env "$@" timeout 120 "$game" 2>&1) || status=$?
    [[ $status == 1 && $(grep -c "$text" <<<"$message") == 1 ]] || fail "expected \"$text\", got $status: $message"
}

if [[ -z ${RIDGEWATCH_TEST_FOLDER:-} ]]; then
    folder=$(mktemp -d)
    trap 'rm -rf "$folder"' EXIT
    export RIDGEWATCH_TEST_FOLDER=$folder XDG_DATA_HOME=$folder/data ALSOFT_DRIVERS=null
    refuses "needs a display" -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER
    SDL_VIDEODRIVER=x11 xvfb-run --auto-servernum \
        --server-args="-screen 0 ${width}x${height}x24 -fbdir $folder -noreset" tools/window-test.sh "$@"
    echo "window-test: passed"
    exit
fi

log=$RIDGEWATCH_TEST_FOLDER/log
logged() { grep -qs "$1" "$log" "$XDG_DATA_HOME/Ridgewatch/events.jsonl"; }
find_window() { window=$(xdotool search --onlyvisible --name '^Ridgewatch$'); }
fill_display() { xdotool windowsize "$window" $width $height windowmove "$window" 0 0 windowfocus "$window"; }
click() { xdotool mousemove "$1" "$2" click 1; }

# retry WHAT COMMAND...: runs the command until it succeeds, for up to ten minutes.
retry() {
    local what=$1 end=$((SECONDS + 600))
    shift
    until "$@"; do
        if ((SECONDS > end)) || ! kill -0 "$pid" 2>/dev/null || logged 'Level Failed'; then
            tail -n 20 "$log" >&2
            fail "$what"
        fi
        sleep 0.4
    done
}

open_game() {
    rm -rf "$XDG_DATA_HOME" "$log"
    "$game" >"$log" 2>&1 &
    pid=$!
    trap 'kill -KILL "$pid" 2>/dev/null || true' EXIT
    retry "no window opened" find_window
    fill_display
    retry "the tutorial did not load" logged SceneLoaded
}

close_game() {
    ! grep -E '^(error|warning):' "$log" || fail "it logged a problem"
    kill -TERM "$pid"
    wait "$pid" || fail "it did not close cleanly"
}

start_level() { click $((width / 2)) $((height / 2)) && sleep 0.5 && logged '>Started<'; }

# Prints the place of one of the pixels in the enemies' red, clear of the controls; nothing if the crosshair is on some.
find_enemy() {
    tail -c $((width * height * 4)) "$RIDGEWATCH_TEST_FOLDER/Xvfb_screen0" | od -An -v -tu1 -w$((width * 4)) |
        awk -v middleX=$((width / 2)) -v middleY=$((height / 2)) -v seed=$RANDOM '
            BEGIN { srand(seed) }
            NR > 75 && NR < 270 {
                for (x = middleX - 105; x < middleX + 65; ++x) {
                    if ($(4 * x + 3) < 200 || $(4 * x + 2) > 70 || $(4 * x + 1) > 70) continue
                    if ((x - middleX) ^ 2 + (NR - middleY) ^ 2 < 64) aimed = 1
                    if (rand() * ++found < 1) place = x " " NR
                }
            }
            END { if (!aimed) print place }'
}

burst() { xdotool keydown space sleep 1.2 keyup space; }
missile() { xdotool click 3 sleep 1; }

# fight WEAPON GOAL: locks on to an enemy and fires once. Succeeds when the goal has been logged.
fight() {
    local x y
    read -r x y <<<"$(find_enemy)"
    [[ -z $x ]] || click "$x" "$y"
    "$1"
    logged "$2"
}

ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
stands_still() { local before && before=$(ticks) && sleep 2 && (($(ticks) - before < 5)); }

# With the gun firing, reshapes the window and then hides it.
upset_window() {
    xdotool keydown space windowsize "$window" 200 380 sleep 1 windowsize "$window" 600 330 sleep 1
    xdotool windowunmap "$window"
    retry "it ran on while out of sight" stands_still
    xdotool keyup space windowmap --sync "$window"
    fill_display
}

refuses "needs OpenGL ES 3.0" MESA_GLES_VERSION_OVERRIDE=2.0

# With a plain file where the data folder should be made, it names the folder that it cannot save in, and plays on.
blocked=$RIDGEWATCH_TEST_FOLDER/blocked
touch "$blocked"
rm -f "$log"
XDG_DATA_HOME=$blocked "$game" >"$log" 2>&1 &
pid=$!
trap 'kill -KILL "$pid" 2>/dev/null || true' EXIT
retry "with no data folder, the tutorial did not load" logged SceneLoaded
grep -q "^error: Progress cannot be saved in $blocked/Ridgewatch" "$log" || fail "it did not say where it cannot save"
kill -TERM "$pid"
wait "$pid" || fail "with no data folder, it did not close cleanly"

open_game
for _ in 1 2 3 4 5 6; do
    click 60 $((height / 2))
    sleep 0.5
done
! logged '>Started<' || fail "a click on the black bar started the level"
retry "a click on the picture did not start the level" start_level
upset_window
if [[ ${1:-} != --fight ]]; then
    close_game
    exit
fi

# The first wave's sentries stand out of the squad's reach, so it ends only if the player's own fire gets through.
retry "the mouse and Space did not win the level" fight burst levelCompleted
close_game

open_game
retry "a click on the picture did not start the level" start_level
retry "the right button did not clear the first wave" fight missile WaveCompleted
close_game
