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

# Gestures are placed as in a 768x1212 window. A narrower window shows the frame between bars above and
# below, and a narrower frame shows less of its sides, so each point is moved to where the frame shows it.
place() {
    awk -v size="$size" -v x="$1" -v y="$2" 'BEGIN {
        split(size, window, "x")
        width = window[1]; height = window[2]; frameHeight = height
        if (width / height < 9 / 16) frameHeight = int(width * 16 / 9)
        scale = frameHeight / 1212
        printf "%d %d\n", (x - (768 - width / scale) / 2) * scale, (height - frameHeight) / 2 + y * scale
    }'
}
click() {
    local at
    read -ra at <<<"$(place "$1" "$2")"
    xdotool mousemove --window "$window" "${at[@]}" click 1
}
swipe() {
    local from to
    read -ra from <<<"$(place "$1" "$2")"
    read -ra to <<<"$(place "$3" "$4")"
    xdotool mousemove --window "$window" "${from[@]}" mousedown 1 mousemove --window "$window" "${to[@]}" mouseup 1
}

# The map lays its levels out to the frame's shape, so the first one's place is given.
open_the_first_level() {
    click "$1" "$2"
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

# play_into_a_match SIZE DATA_DIR LEVEL_X LEVEL_Y: leaves the game paused in its first match.
play_into_a_match() {
    size=$1
    "$gorvel" --size "$size" --data-dir "$2" >"$folder/log" 2>&1 &
    game=$!
    for _ in $(seq 100); do
        if window=$(xdotool search --name '^Gorvel$'); then break; fi
        kill -0 "$game" || fail "the game ended before it opened its window"
        sleep 0.2
    done
    until_logged "UI|Main Menu|Start" click 480 1100
    until_logged "GameMode|Arcade" click 384 600
    until_logged "audio creating" open_the_first_level "$3" "$4"
    until_logged "Pause button" do_the_lesson_and_pause
}

# On a busy machine the X server may not be taking clients yet.
for _ in $(seq 100); do
    if xdotool getmouselocation >/dev/null 2>&1; then break; fi
    sleep 0.2
done

play_into_a_match 768x1212 "$folder/data" 445 1030

refuses "--size" "$gorvel" --size wide
refuses "--size" "$gorvel" --size 400x400
refuses "--nonsense" "$gorvel" --nonsense
refuses "$folder/data" "$gorvel" --data-dir "$folder/data"
refuses "/proc/nowhere" "$gorvel" --data-dir /proc/nowhere
refuses "display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$folder" \
    "$gorvel" --data-dir "$folder/other"

kill -TERM "$game"
wait "$game" || fail "SIGTERM gave status $?"

# A phone's shape, narrower than any that the game is laid out for: it keeps to 9:16 between bars.
play_into_a_match 360x780 "$folder/narrow" 488 1032
kill -TERM "$game"
wait "$game" || fail "SIGTERM gave status $?"
