#!/usr/bin/env bash
# Starts the real program on a virtual X server and uses it from the keyboard:
# checks the window's title and class, types a message and a key pair,
# encodes, copies the result to the X clipboard, and leaves by each route
# (Alt+F4, File > Exit, after the About window) expecting exit code 0.
set -euo pipefail
source "$(dirname "$0")/common.sh" "$@"

# 1. Title, class, typed input, encode, copy, Alt+F4.
start_program
class=$(xprop -id "$window" WM_CLASS)
[[ $class == *'"Corvane'"'"'s RSA Encrypter/Decrypter Program"'* ]] || fail "class is $class"
echo "ok: title and class ($class)"
xdotool type --delay 20 "65"
xdotool key --delay 20 Tab Tab Tab           # Paste, Paste, then the key-pair field
xdotool type --delay 20 "17, 3233"
xdotool key --delay 20 Tab space             # the first Encode / Decode button
xdotool key --delay 20 shift+Tab shift+Tab shift+Tab shift+Tab space # its Copy button
expect_clipboard 2790 "typed 65 with 17, 3233 and copied 2790"
xdotool key alt+F4
wait_exit "Alt+F4"

# 2. File > Exit from the keyboard.
start_program
xdotool key --delay 50 alt+f x
wait_exit "File > Exit"

# 3. F1 shows the About window; OK closes it; then Alt+F4.
start_program
xdotool key F1
about=$(wait_window_keyboard "$about_title")
xdotool key --delay 50 Tab Return
wait_window_gone "$about_title" "the About window did not close"
echo "ok: F1 shows the About window ($about) and OK closes it"
xdotool windowfocus --sync "$window"
xdotool key alt+F4
wait_exit "Alt+F4 after About"
