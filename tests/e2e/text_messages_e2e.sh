#!/usr/bin/env bash
# Starts the real program on a virtual X server and codes a text in the
# "Text Messages" window with the real X clipboard: Ctrl+T opens it with the
# main window's key pair, HELLO typed there is coded and Copy puts its coded
# blocks on the X clipboard; after a second text, the first one's coded
# blocks, put back on the clipboard by xclip, are pasted into "Coded blocks
# to decode" and read back as HELLO, also after the text changes. Escape
# closes the window, which keeps its inputs, and the program ends with exit
# code 0 while it is open.
set -euo pipefail
source "$(dirname "$0")/common.sh" "$@"

text_messages_title="Text Messages"

# Clicks the middle of a control of the Text Messages window, given by its
# left, top, width and height as its rows place it at 100 percent; without a
# window manager the window is its client area.
click_text_messages() {
    xdotool mousemove --window "$text_messages" --sync $(($1 + $3 / 2)) $(($2 + $4 / 2)) click 1
}
text_field() { click_text_messages 208 8 464 28; }
copy_button() { click_text_messages 592 176 80 30; }
paste_button() { click_text_messages 592 214 80 30; }
text_back_field() { click_text_messages 208 318 464 28; }

# What "Text back" shows, copied out of the field from the keyboard over
# whatever the clipboard held.
expect_text_back() {
    put_clipboard "-"
    text_back_field
    xdotool key --delay 20 ctrl+a ctrl+c
    expect_clipboard "$1" "$2"
}

start_program

# The first key pair in the main window: past the two Paste buttons.
xdotool key --delay 20 Tab Tab Tab
xdotool type --delay 20 "17, 3233"

xdotool key ctrl+t
text_messages=$(wait_window_keyboard "$text_messages_title")
eval "$(xdotool getwindowgeometry --shell "$text_messages")"
# The window takes the size of its rows, about 680 x 600 at 100 percent.
((WIDTH >= 640 && WIDTH <= 720 && HEIGHT >= 540 && HEIGHT <= 620)) ||
    fail "the Text Messages window is ${WIDTH}x$HEIGHT, not the size of its rows"
echo "ok: Ctrl+T opens the Text Messages window"

# The text has the keyboard; Tab passes Letters (the choice, the unchosen
# code is no stop), the key pair taken from the main window, the coded
# blocks, Copy, the blocks to decode and Paste to the key pair to decode.
xdotool type --delay 20 "HELLO"
xdotool key --delay 20 Tab Tab Tab Tab Tab Tab Tab
xdotool type --delay 20 "2753, 3233"
copy_button
expect_clipboard "937 1924 717" "Copy puts HELLO's coded blocks on the X clipboard"
expect_text_back "HELLO" "the coded blocks come back as HELLO"

# A second text; then the first text's coded blocks, from another program,
# pasted into the blocks to decode.
text_field
xdotool key --delay 20 ctrl+a
xdotool type --delay 20 "RSA"
expect_text_back "RSA" "the coded blocks to decode follow the second text"
put_clipboard "937, 1924, 717"
paste_button
expect_text_back "HELLO" "the first text's coded blocks, pasted, come back as HELLO"

xdotool key Escape
wait_window_gone "$text_messages_title" "Escape did not close the Text Messages window"
echo "ok: Escape closes the Text Messages window"

# Shown again, it keeps its inputs: the pasted blocks still read HELLO, and
# they stay when the second text changes.
xdotool windowfocus --sync "$window"
xdotool key ctrl+t
text_messages=$(wait_window_keyboard "$text_messages_title")
expect_text_back "HELLO" "shown again, the window keeps its inputs"
text_field
xdotool key --delay 20 End BackSpace
expect_text_back "HELLO" "the pasted blocks stay when the text changes"

# The program ends from the main window while this window is open.
xdotool windowfocus --sync "$window"
xdotool key alt+F4
wait_exit "Alt+F4 with the Text Messages window open"
