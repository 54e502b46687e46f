#!/usr/bin/env bash
# Runs the real program in a real window, from launch into a match, and then on save folders of each
# kind. Usage: xvfb-run play.sh GORVEL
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

# until_so CHECK COMMAND...: CHECK is a line of shell. The game must not end meanwhile.
until_so() {
    local check=$1
    shift
    for _ in $(seq 400); do
        if eval "$check"; then return; fi
        kill -0 "$game" || fail "the game ended before: $check"
        "$@"
        sleep 0.25
    done
    fail "never so: $check"
}

# until_logged WORDS COMMAND...
until_logged() {
    until_so "grep -qF '$1' '$folder/log'" "${@:2}"
}

# private FOLDER: nothing below it is open to others, but for the player's own notes.
private() {
    local open
    open=$(find "$1" -mindepth 1 ! -name notes.txt -perm /077)
    [[ -z $open ]] || fail "open to others: $open"
}

# A folder that the player made keeps its permissions and what it held; what the game adds is its own.
kept() {
    [[ $(stat -c %a "$1") == 755 && $(cat "$1/notes.txt") == mine ]] || fail "$1 was changed"
    private "$1"
}
player_folder() {
    mkdir -m 755 "$1"
    echo mine >"$1/notes.txt"
}

# The box's process must end with the game. Ended, it may wait to be reaped by whoever took it in.
has_ended() {
    local state
    state=$(ps -o stat= -p "$1") || return 0
    [[ $state == Z* ]]
}
box_shows() {
    (($(xwininfo -root -children | grep -c '"Gorvel":') == 2))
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

# play_into_a_match SIZE DATA_DIR LEVEL_X LEVEL_Y: leaves the game paused in its first match. It runs under
# umask 0, so that nothing but the game's own care keeps its files from others.
play_into_a_match() {
    size=$1
    (umask 0 && exec "$gorvel" --size "$size" --data-dir "$2") >"$folder/log" 2>&1 &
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

player_folder "$folder/data"
play_into_a_match 768x1212 "$folder/data" 445 1030

refuses "--size" "$gorvel" --size wide
refuses "--size" "$gorvel" --size 400x400
refuses "--nonsense" "$gorvel" --nonsense
refuses "$folder/data" "$gorvel" --data-dir "$folder/data"
refuses "/proc/nowhere" "$gorvel" --data-dir /proc/nowhere
refuses "$folder/missing/data" "$gorvel" --data-dir "$folder/missing/data"
[[ ! -e $folder/missing ]] || fail "a missing parent was made"
# A save that is a link to a file elsewhere: that file is not the game's to change.
mkdir "$folder/linked"
echo mine >"$folder/elsewhere.db"
chmod 644 "$folder/elsewhere.db"
ln -s "$folder/elsewhere.db" "$folder/linked/save.db"
refuses "\"save.db\" is a symbolic link" "$gorvel" --data-dir "$folder/linked"
[[ $(stat -c %a "$folder/elsewhere.db") == 644 ]] || fail "the mode of the file that a save linked to was changed"
player_folder "$folder/other"
refuses "display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$folder" \
    "$gorvel" --data-dir "$folder/other"
[[ $(ls -A "$folder/other") == notes.txt ]] || fail "written with no window: $(ls -A "$folder/other")"
kept "$folder/other"

kill -TERM "$game"
wait "$game" || fail "SIGTERM gave status $?"
kept "$folder/data"

# A phone's shape, narrower than any that the game is laid out for: it keeps to 9:16 between bars.
play_into_a_match 360x780 "$folder/narrow" 488 1032
kill -TERM "$game"
wait "$game" || fail "SIGTERM gave status $?"

# The usual place is made with its missing parents, all for the player alone. A damaged save found
# there is told of in a box, which SIGTERM ends with the game, and which ends too if the game is killed.
usual=$folder/share/gorvel
play_in_usual_place() {
    (umask 0 && exec env XDG_DATA_HOME="$folder/share" "$gorvel" --size 768x1212) >"$folder/log" 2>&1 &
    game=$!
}
play_in_usual_place
until_so "[[ -e $usual/save.db ]]" true
kill -TERM "$game"
wait "$game" || fail "SIGTERM gave status $?"
for signal in TERM KILL; do
    echo "no game" >"$usual/save.db"
    play_in_usual_place
    until_so box_shows true
    box=$(pgrep -P "$game") || fail "no process shows the box"
    kill -$signal "$game"
    for _ in $(seq 400); do
        if has_ended "$game" && has_ended "$box"; then break; fi
        sleep 0.25
    done
    has_ended "$game" || fail "SIG$signal did not end the game while the box showed"
    has_ended "$box" || fail "the box outlived the game, ended by SIG$signal"
    status=0
    wait "$game" || status=$?
    [[ $signal == KILL || $status == 0 ]] || fail "SIGTERM to the box gave status $status"
done
[[ $(stat -c %a "$folder/share") == 700 ]] || fail "the usual place's parent is open to others"
private "$folder/share"

# On a disk that takes no more writes, a signal still ends the game at once, but not as a success.
# The log goes through a pipe, which the limit on file sizes does not reach.
(trap '' XFSZ && ulimit -f 0 && exec "$gorvel" --size 768x1212 --data-dir "$folder/data") \
    > >(cat >"$folder/log") 2>&1 &
game=$!
until_logged "cannot save progress" true
kill -TERM "$game"
if wait "$game"; then fail "SIGTERM on a full disk gave status 0"; fi
for _ in $(seq 100); do
    if grep -qF "gorvel: the latest progress could not be saved" "$folder/log"; then exit 0; fi
    sleep 0.1
done
fail "the game did not say that progress was lost"
