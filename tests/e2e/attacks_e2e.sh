#!/usr/bin/env bash
# Starts the real program on a virtual X server and works the Chosen
# Ciphertext page of the "Attacks on Textbook RSA" window from the keyboard:
# Ctrl+R opens it with the main window's first key pair, the coded message
# typed there is read through the victim's answer, and the results are
# copied out through the real X clipboard. Ctrl+Tab moves to Small e, whose
# Example searches off the window's thread and finds the message. Escape
# closes the window, which keeps its inputs, and the program ends with exit
# code 0 while it is open.
set -euo pipefail
source "$(dirname "$0")/common.sh" "$@"

attacks_title="Attacks on Textbook RSA"

# Copies the focused field's text to the X clipboard.
copy_field() {
    put_clipboard "-"
    xdotool key --delay 20 ctrl+a ctrl+c
}

start_program

# The first key pair in the main window: past the two Paste buttons.
xdotool key --delay 20 Tab Tab Tab
xdotool type --delay 20 "17, 3233"

xdotool key ctrl+r
attacks=$(wait_window_keyboard "$attacks_title")
eval "$(xdotool getwindowgeometry --shell "$attacks")"
# The window takes the size of its rows, about 900 wide, within the screen.
((WIDTH >= 860 && WIDTH <= 940 && HEIGHT >= 600 && HEIGHT <= 768)) ||
    fail "the Attacks window is ${WIDTH}x$HEIGHT, not the size of its rows"
echo "ok: Ctrl+R opens the Attacks on Textbook RSA window"

# The keyboard starts on the tabs; the page's rows follow them in the tab
# order: the two pairs, the coded message, s, then the three results.
xdotool key Tab
copy_field
expect_clipboard "17, 3233" "the public pair comes from the main window's first key pair"
xdotool key Tab
xdotool type --delay 20 "2753, 3233"
xdotool key Tab
xdotool type --delay 20 "2790"
xdotool key --delay 20 Tab Tab
copy_field
expect_clipboard "3017" "the coded message sent is c times 2^17 mod 3233"
xdotool key Tab
copy_field
expect_clipboard "130" "the victim's answer is 3017^2753 mod 3233"
xdotool key Tab
copy_field
expect_clipboard "65" "the message read is 65"
echo "ok: the main window's key pair came along and the coded message was read"

# Small e: back to the tabs, Ctrl+Tab, then past the two inputs, the search
# button and the two results to Example, which fills the page in and
# searches. The keyboard comes back to the search button after it.
xdotool key --delay 20 shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
xdotool key ctrl+Tab
xdotool key --delay 20 Tab Tab Tab Tab Tab Tab space
sleep 1
xdotool key Tab
copy_field
expect_clipboard "3" "Small e's example wraps three times"
xdotool key Tab
copy_field
expect_clipboard "2000" "Small e's example finds the message 2000"
echo "ok: Ctrl+Tab moves to Small e, whose Example finds the message"

xdotool key Escape
wait_window_gone "$attacks_title" "Escape did not close the Attacks window"
echo "ok: Escape closes the window"

xdotool windowfocus --sync "$window"
xdotool key ctrl+r
attacks=$(wait_window_keyboard "$attacks_title")
# From the message found back to the tabs, to the first page, and down to
# the message read.
xdotool key --delay 20 shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
xdotool key ctrl+shift+Tab
xdotool key --delay 20 Tab Tab Tab Tab Tab Tab Tab
copy_field
expect_clipboard "65" "shown again, the window keeps its inputs"

xdotool windowfocus --sync "$window"
xdotool key alt+F4
wait_exit "Alt+F4 with the Attacks window open"
