#!/usr/bin/env bash
# Starts the real executable on a virtual display, and proves that the mouse presses its buttons: in a wide window, a
# click on the picture starts the tutorial and one beside it does not. Also checks the failure with no display.
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/release/ridgewatch}

fail() {
    echo "window-test: $1" >&2
    exit 1
}

if [[ -z ${RIDGEWATCH_VIRTUAL_DISPLAY:-} ]]; then
    status=0
    message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$game" 2>&1) || status=$?
    [[ $status == 1 && $message == *"needs a display"* ]] || fail "with no display it exited with $status: $message"
    RIDGEWATCH_VIRTUAL_DISPLAY=1 exec xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24" "$0" "$game"
fi

home=$(mktemp -d)
XDG_DATA_HOME=$home SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null "$game" >"$home/log" 2>&1 &
pid=$!
trap 'kill -KILL $pid 2>/dev/null || true; rm -rf "$home"' EXIT

# retry WHAT COMMAND...: runs the command until it succeeds, for up to two minutes.
retry() {
    local what=$1 end=$((SECONDS + 120))
    shift
    until "$@"; do
        if ((SECONDS > end)) || ! kill -0 $pid 2>/dev/null; then
            tail -n 20 "$home/log" >&2
            fail "$what"
        fi
        sleep 0.5
    done
}

logged() { grep -q "$1" "$home/log"; }
find_window() { window=$(xdotool search --onlyvisible --name '^Ridgewatch$'); }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
start_level() { click 500 400 && sleep 0.5 && logged '>Started<'; }

retry "no window opened" find_window
xdotool windowsize "$window" 1000 640
retry "the tutorial did not load" logged SceneLoaded

for _ in 1 2 3 4 5 6; do
    click 60 400
    sleep 0.5
done
! logged '>Started<' || fail "a click on the black bar started the level"
retry "a click on the picture did not start the level" start_level

kill -TERM $pid
wait $pid || fail "it did not close cleanly"
echo "window-test: passed"
