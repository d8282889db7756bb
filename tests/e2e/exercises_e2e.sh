#!/usr/bin/env bash
# Starts the real program on a virtual X server twice and sets the same
# exercises both times: Ctrl+E, pressed in the main window's message field
# (where Qt's line edit takes Ctrl+E for the end of the line on X11), opens
# the "Exercises" window within the screen; set 12345 typed there and saved
# with Ctrl+S as a text worksheet gives the same six exercises in both runs,
# and set 12346 gives others. Escape closes the window, and the program ends
# with exit code 0 while it is open.
set -euo pipefail
source "$(dirname "$0")/common.sh" "$@"

home=$(mktemp -d -p "$e2e_temporary")
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share
mkdir -p "$home/Documents"

exercises_title="Exercises"

# Types the set number over the set field's text and saves the worksheet as
# a text file named $2 in the documents folder; prints its six exercises.
save_set() {
    local set=$1 name=$2
    xdotool windowfocus --sync "$exercises"
    # The set field has the keyboard when the window opens.
    xdotool key --delay 20 ctrl+a
    xdotool type --delay 20 "$set"
    save_working "$exercises" "$name" "$home/Documents/$name"
    grep -E '^[1-6]\. ' "$home/Documents/$name" | head -n 6
}

run_once() {
    start_program
    xdotool type --delay 20 "65"
    xdotool key ctrl+e
    exercises=$(wait_window "$exercises_title")
    local WIDTH HEIGHT X Y
    eval "$(xdotool getwindowgeometry --shell "$exercises")"
    ((X >= 0 && Y >= 0 && X + WIDTH <= 1024 && Y + HEIGHT <= 768)) ||
        fail "the Exercises window (${WIDTH}x$HEIGHT at $X,$Y) is not within the screen"
    echo "ok: Ctrl+E in the message field opens the Exercises window on the screen"
}

run_once
first=$(save_set 12345 "run-1.txt")
[[ $(grep -c . <<<"$first") == 6 ]] || fail "the worksheet does not hold six exercises: $first"
grep -q '^1\. Compute [0-9]*^[0-9]* mod [0-9]*\.$' <<<"$first" ||
    fail "the first exercise is not in its form: $first"
grep -qx 'Answers' "$home/Documents/run-1.txt" || fail "the worksheet has no answers"
other=$(save_set 12346 "run-1-other.txt")
[[ $other != "$first" ]] || fail "set 12346 gives the exercises of set 12345"
xdotool key Escape
wait_window_gone "$exercises_title" "Escape did not close the Exercises window"
echo "ok: Escape closes the Exercises window"
xdotool windowfocus --sync "$window"
xdotool key alt+F4
wait_exit "Alt+F4"

run_once
second=$(save_set 12345 "run-2.txt")
[[ $second == "$first" ]] || fail "a second start gives other exercises for set 12345: $second"
echo "ok: two starts of the program give the same six exercises for set 12345"
# The program ends from the main window while this window is open.
xdotool windowfocus --sync "$window"
xdotool key alt+F4
wait_exit "Alt+F4 with the Exercises window open"
