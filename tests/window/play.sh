#!/usr/bin/env bash
# Runs the real program in a real window, from launch into a match. Usage: xvfb-run play.sh GORVEL
# It never counts on how long anything takes: each gesture is repeated until the log shows its effect.
set -euo pipefail
gorvel=$1
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT

fail() {
    echo "FAILED: $*"
    cat "$folder/log"
    exit 1
}

# refuses WORDS COMMAND...: it must fail, with one line that holds the words.
refuses() {
    local words=$1 said
    shift
    if said=$(timeout 60 "$@" 2>&1); then fail "$* was not refused"; fi
    [[ $said == "gorvel: "*"$words"* && $said != *$'\n'* ]] || fail "$* said: $said"
}

# until_logged WORDS COMMAND...
until_logged() {
    local words=$1
    shift
    for _ in $(seq 400); do
        if grep -qF "$words" "$folder/log"; then return; fi
        kill -0 "$game" || fail "the game ended before: $words"
        "$@"
        sleep 0.25
    done
    fail "never logged: $words"
}

# The screen is as large as the window, so these are the window's own pixels.
click() { xdotool mousemove "$1" "$2" click 1; }
swipe() { xdotool mousemove "$1" "$2" mousedown 1 mousemove "$3" "$4" mouseup 1; }

open_the_first_level() {
    click 445 1030
    click 384 885
    click 690 606
}

# Whichever belt the first item is on, and whichever way it has to go.
do_the_lesson_and_pause() {
    for x in 184 384 584; do
        swipe $x 460 $((x + 90)) 460
        swipe $x 460 $((x - 90)) 460
        swipe $x 460 $x 560
    done
    click 700 640
    xdotool key Escape
}

# On a busy machine the X server may not be taking clients yet.
for _ in $(seq 100); do
    if xdotool getmouselocation >/dev/null 2>&1; then break; fi
    sleep 0.2
done

"$gorvel" --size 768x1212 --data-dir "$folder/data" >"$folder/log" 2>&1 &
game=$!
until_logged "UI|Main Menu|Start" click 480 1100
until_logged "GameMode|Arcade" click 384 600
until_logged "audio creating" open_the_first_level
until_logged "Pause button" do_the_lesson_and_pause

refuses "--size" "$gorvel" --size wide
refuses "--nonsense" "$gorvel" --nonsense
refuses "$folder/data" "$gorvel" --data-dir "$folder/data"
refuses "/proc/nowhere" "$gorvel" --data-dir /proc/nowhere
refuses "display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$folder" \
    "$gorvel" --data-dir "$folder/other"

kill -TERM "$game"
wait "$game" || fail "SIGTERM gave status $?"
