#!/usr/bin/env bash
# Starts the real program on a virtual X server and opens windows by the main
# window's menu keys from another window's field, where Qt's line edit takes
# some Ctrl keys for editing on X11 (Ctrl+K deletes to the end of the line):
# in Text Messages, Ctrl+K opens "Make a Key Set" and leaves the typed text
# whole, and Ctrl+B opens "Break a Key". Every wait is bounded.
set -euo pipefail
source "$(dirname "$0")/common.sh" "$@"

close_window=$(dirname "$0")/close_window.py

start_program
xdotool key ctrl+t
messages=$(wait_window "Text Messages")
xdotool windowfocus --sync "$messages"
# The text field has the keyboard when the window opens; the caret goes to
# the start, so that Ctrl+K as an editing key would delete the whole text.
xdotool type --delay 20 "HELLO"
xdotool key Home ctrl+k
key_set=$(wait_window "Make a Key Set")
xdotool windowfocus --sync "$key_set"
xdotool key Escape
wait_window_gone "Make a Key Set" "Escape did not close Make a Key Set"
xdotool windowfocus --sync "$messages"
xdotool key ctrl+a ctrl+c
expect_clipboard "HELLO" "Ctrl+K in the text field of Text Messages opens Make a Key Set and deletes nothing"

xdotool key ctrl+b
breaker=$(wait_window "Break a Key")
echo "ok: Ctrl+B in Text Messages opens Break a Key"
python3 "$close_window" "$breaker"
wait_window_gone "Break a Key" "the close box did not close Break a Key"
xdotool windowfocus --sync "$window"
xdotool key alt+F4
wait_exit "Alt+F4"
