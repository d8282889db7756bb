#!/usr/bin/env bash
# Starts the real program on a virtual X server and uses it from the keyboard:
# checks the window's title and class, types a message and a key pair,
# encodes, copies the result to the X clipboard, and leaves by each route
# (Alt+F4, File > Exit, after the About window) expecting exit code 0.
set -euo pipefail
source "$(dirname "$0")/common.sh" "$@"

# Waits (at most ten seconds) for the program to end; checks its exit code.
wait_exit() {
    local pid=$1 route=$2
    for _ in $(seq 100); do
        if ! kill -0 "$pid" 2>/dev/null; then
            local code=0
            wait "$pid" || code=$?
            [[ $code -eq 0 ]] || fail "$route ended with exit code $code"
            echo "ok: $route ends the program with exit code 0"
            return
        fi
        sleep 0.1
    done
    kill "$pid"
    fail "$route did not end the program"
}

start() {
    "$program" &
    pid=$!
    window=$(wait_window "$main_title")
    xdotool windowfocus --sync "$window"
}

# 1. Title, class, typed input, encode, copy, Alt+F4.
start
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
wait_exit "$pid" "Alt+F4"

# 2. File > Exit from the keyboard.
start
xdotool key --delay 50 alt+f x
wait_exit "$pid" "File > Exit"

# 3. F1 shows the About window; OK closes it; then Alt+F4.
start
xdotool key F1
about=$(wait_window "$about_title")
xdotool key --delay 50 Tab Return
for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^${about_title}\$" >/dev/null 2>&1 || break
    sleep 0.1
done
if xdotool search --onlyvisible --name "^${about_title}\$" >/dev/null 2>&1; then
    fail "the About window did not close"
fi
echo "ok: F1 shows the About window ($about) and OK closes it"
xdotool windowfocus --sync "$window"
xdotool key alt+F4
wait_exit "$pid" "Alt+F4 after About"
