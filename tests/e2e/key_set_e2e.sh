#!/usr/bin/env bash
# Starts the real program on a virtual X server and makes a key set from the
# keyboard: Ctrl+K opens the "Make a Key Set" window, the sample primes and
# exponent typed there give both pairs, the Copy buttons put them on the real
# X clipboard, Escape closes the window, which keeps its inputs, and "Use Key
# Set" fills the main window's key pairs, with which a message comes back.
set -euo pipefail
source "$(dirname "$0")/common.sh" "$@"

key_set_title="Make a Key Set"

start_program

xdotool key ctrl+k
key_set=$(wait_window_keyboard "$key_set_title")
eval "$(xdotool getwindowgeometry --shell "$key_set")"
# The window takes the size of its rows, about 680 x 560 at 100 percent.
((WIDTH >= 640 && WIDTH <= 720 && HEIGHT >= 520 && HEIGHT <= 600)) ||
    fail "the key-set window is ${WIDTH}x$HEIGHT, not the size of its rows"
echo "ok: Ctrl+K opens the key-set window"

# p, q and e, then Tab past Random Primes and the three results to the
# public pair's Copy button, and past the private pair to its own.
xdotool type --delay 20 "15859"
xdotool key Tab
xdotool type --delay 20 "30707"
xdotool key Tab
xdotool type --delay 20 "7"
xdotool key --delay 20 Tab Tab Tab Tab Tab Tab space
expect_clipboard "7, 486982313" "Copy Public Pair puts the public pair on the X clipboard"
xdotool key --delay 20 Tab Tab space
expect_clipboard "278248999, 486982313" "Copy Private Pair puts the private pair on the X clipboard"

xdotool key Escape
wait_window_gone "$key_set_title" "Escape did not close the key-set window"
echo "ok: Escape closes the key-set window"

# Shown again, it keeps its inputs and the focus on Copy Private Pair: Tab
# past the working and "Save..." to "Use Key Set".
xdotool windowfocus --sync "$window"
xdotool key ctrl+k
wait_window_keyboard "$key_set_title" >/dev/null
xdotool key --delay 50 Tab Tab Tab Return
wait_window_gone "$key_set_title" "Use Key Set did not close the key-set window"

# Back in the main window: a message, then both "Encode / Decode" buttons.
xdotool windowfocus --sync "$window"
click 105 8 136 32 # the message field
xdotool type --delay 20 "123456"
click 8 104 601 49 # first Encode / Decode
click 8 168 97 33  # copy the first coded message
found=$(xclip -o -selection clipboard 2>/dev/null || true)
[[ $found =~ ^[0-9]+$ && $found != 123456 ]] || fail "the message was not encoded: '$found'"
click 8 264 601 49 # second Encode / Decode, with the private pair already there
click 8 328 97 33  # copy the second coded message
expect_clipboard 123456 "Use Key Set fills both key pairs and the message comes back"

xdotool key alt+F4
wait_exit "Alt+F4"
