#!/bin/bash
# usage: window.sh PELLIMO
# Plays the tutorial with the mouse in a real window on a desktop of its own, closes the window and reads the save.
#
# Nothing here depends on how fast the machine is. Each round makes every move of the tutorial; a move that comes too
# early or too late does no harm, and the rounds go on until the save shows the result.
set -euo pipefail
game=$1
patience=600
folder=$(mktemp -d)

clean_up() {
    local running
    running=$(jobs -pr)
    # The X server needs its chance to remove its socket; a game that hangs gets none.
    kill -KILL "${game_pid:-}" 2>/dev/null || true
    kill $running 2>/dev/null || true
    wait
    rm -rf "$folder"
}
trap clean_up EXIT
trap 'exit 1' INT TERM

fail() {
    tail "$folder"/*.log >&2
    echo "$1" >&2
    exit 1
}

# usage: repeat_until CONDITION ACTION...
repeat_until() {
    until $1; do
        ((SECONDS < patience)) || fail "gave up waiting for $1"
        [[ -z ${game_pid:-} || $1 == game_ended ]] || ! game_ended || fail "the game ended by itself"
        "${@:2}" || true
    done
}

display_ready() { [[ -s $folder/display ]]; }
desktop_ready() { [[ -e $folder/desktop ]]; }
window_shown() { window=$(xdotool getactivewindow 2>/dev/null); }
game_ended() { ! kill -0 "$game_pid" 2>/dev/null; }

# Takes no lock, which would make a write of the game fail.
tutorial_flag() {
    sqlite3 "file:$folder/data/nupoDB.db?immutable=1" \
        "SELECT value FROM etc_data_nupo WHERE key = 'tutorial'" 2>/dev/null
}
tutorial_not_done() { [[ $(tutorial_flag) == 0 ]]; }
tutorial_done() { [[ $(tutorial_flag) == 1 ]]; }

# The window has the size of the stage, so these are stage coordinates.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1 sleep 0.3; }
drag() {
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1 sleep 0.3 \
        mousemove --window "$window" "$3" "$4" sleep 0.3 mouseup 1
}

play_a_round() {
    click 566 320       # closes the house advert
    click 320 920       # the title's start button, then the tutorial card's OK
    click 450 810       # each cushion, then the remote
    click 320 699       # the item popup's OK
    drag 82 948 275 670 # the remote to the boy
}

close_window() { xdotool key alt+F4 sleep 0.5; }

# Neither the user's desktop, files and speakers nor their browser are within reach.
mkdir "$folder/bin"
ln -s /bin/true "$folder/bin/xdg-open"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER SESSION_MANAGER "${!XDG_@}"
export HOME=$folder PATH=$folder/bin:$PATH ALSOFT_DRIVERS=null DBUS_SESSION_BUS_ADDRESS=disabled:

Xvfb -displayfd 3 -screen 0 800x1400x24 -noreset -nolisten tcp 3>"$folder/display" &>"$folder/xvfb.log" &
repeat_until display_ready sleep 0.1
export DISPLAY=:$(<"$folder/display")
openbox --startup "touch $folder/desktop" &>"$folder/openbox.log" &
repeat_until desktop_ready sleep 0.1

"$game" --data-dir "$folder/data" --screen 640x1120 &>"$folder/game.log" &
game_pid=$!
repeat_until window_shown sleep 0.1
repeat_until tutorial_not_done sleep 0.1
repeat_until tutorial_done play_a_round
repeat_until game_ended close_window

status=0
wait "$game_pid" || status=$?
unset game_pid
((status == 0)) || fail "the game ended with status $status"
tutorial_done || fail "the save has lost the finished tutorial"
