#!/usr/bin/env bash
# Starts the real program on a virtual X server and works the Chosen
# Ciphertext page of the "Attacks on Textbook RSA" window: Ctrl+R opens it
# with the main window's first key pair, the coded message typed there is read
# through the victim's answer, and the results are copied out through the
# real X clipboard. Ctrl+Tab moves to Small e, whose Example searches off the
# window's thread and finds the message. Escape closes the window, which
# keeps its inputs, and the program ends with exit code 0 while it is open.
set -euo pipefail
source "$(dirname "$0")/common.sh" "$@"

attacks_title="Attacks on Textbook RSA"

# Clicks the middle of a control of the window, given by the layout's left,
# top, width and height; without a window manager the window is its client
# area.
click_attacks() {
    xdotool mousemove --window "$attacks" --sync $(($1 + $3 / 2)) $(($2 + $4 / 2)) click 1
}
# The rows of a page: inputs from 92 down, 34 apart.
row_field() { click_attacks 256 $((92 + 34 * $1)) 240 28; }
coded_field() { row_field 2; }
sent_field() { row_field 4; }
answer_field() { row_field 5; }
read_field() { row_field 6; }
example_button() { click_attacks 8 "$1" 120 30; }

expect_field() {
    put_clipboard "-"
    "$@"
    xdotool key --delay 20 ctrl+a ctrl+c
}

start_program

# The first key pair in the main window: past the two Paste buttons.
xdotool key --delay 20 Tab Tab Tab
xdotool type --delay 20 "17, 3233"

xdotool key ctrl+r
attacks=$(wait_window "$attacks_title")
eval "$(xdotool getwindowgeometry --shell "$attacks")"
[[ $WIDTH == 900 && $HEIGHT == 720 ]] ||
    fail "the Attacks window is ${WIDTH}x$HEIGHT, not 900x720"
echo "ok: Ctrl+R opens the Attacks on Textbook RSA window"

expect_field row_field 0
expect_clipboard "17, 3233" "the public pair comes from the main window's first key pair"
row_field 1
xdotool type --delay 20 "2753, 3233"
coded_field
xdotool type --delay 20 "2790"
expect_field sent_field
expect_clipboard "3017" "the coded message sent is c times 2^17 mod 3233"
expect_field answer_field
expect_clipboard "130" "the victim's answer is 3017^2753 mod 3233"
expect_field read_field
expect_clipboard "65" "the message read is 65"
echo "ok: the main window's key pair came along and the coded message was read"

# Small e: its Example fills the page in and searches.
xdotool key ctrl+Tab
# Under the two inputs, the search row and the two results: the line, then
# Example.
example_button $((92 + 34 * 2 + 36 + 34 * 2 + 46))
sleep 1
expect_field row_field 3
expect_clipboard "3" "Small e's example wraps three times"
expect_field click_attacks 256 $((92 + 34 * 2 + 36 + 34)) 330 28
expect_clipboard "2000" "Small e's example finds the message 2000"
echo "ok: Ctrl+Tab moves to Small e, whose Example finds the message"

xdotool key Escape
wait_window_gone "$attacks_title" "Escape did not close the Attacks window"
echo "ok: Escape closes the window"

xdotool windowfocus --sync "$window"
xdotool key ctrl+r
attacks=$(wait_window "$attacks_title")
xdotool key ctrl+shift+Tab
expect_field read_field
expect_clipboard "65" "shown again, the window keeps its inputs"

xdotool windowfocus --sync "$window"
xdotool key alt+F4
wait_exit "Alt+F4 with the Attacks window open"
