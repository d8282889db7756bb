#!/usr/bin/env bash
# Starts the real program on a virtual X server (E2E_SCREEN sets its size),
# opens the Working window with F2 in the middle of typing, and checks that it
# opens beside the main window, to its right and on the screen (without room
# there, at the screen's right edge over the main window), while the keyboard
# stays with the main window: the rest of the typing, an encode and a
# Copy all still reach it.
set -euo pipefail
source "$(dirname "$0")/common.sh" "$@"

start_program

xdotool type --delay 20 "6"
xdotool key F2
view=$(wait_window "Working")
eval "$(xdotool getwindowgeometry --shell "$window" | sed 's/^/MAIN_/')"
eval "$(xdotool getwindowgeometry --shell "$view" | sed 's/^/VIEW_/')"
screen_width=${E2E_SCREEN:-1024x768}
screen_width=${screen_width%%x*}
((VIEW_X + VIEW_WIDTH <= screen_width)) ||
    fail "the Working window ($VIEW_X+$VIEW_WIDTH) leaves the $screen_width-pixel screen"
if ((VIEW_X >= MAIN_X + MAIN_WIDTH)); then
    echo "ok: the Working window opens beside the main window ($VIEW_X+$VIEW_WIDTH right of $MAIN_X+$MAIN_WIDTH)"
else
    # Without room beside the main window it opens at the screen's right
    # edge, over the main window, still wide enough to read.
    ((screen_width - (MAIN_X + MAIN_WIDTH) < VIEW_WIDTH && MAIN_X < VIEW_WIDTH)) ||
        fail "the Working window ($VIEW_X+$VIEW_WIDTH) is not right of the main window ($MAIN_X+$MAIN_WIDTH) though there is room"
    ((VIEW_X + VIEW_WIDTH == screen_width)) ||
        fail "the Working window ($VIEW_X+$VIEW_WIDTH) is not at the screen's right edge"
    echo "ok: the Working window opens at the screen's right edge ($VIEW_X+$VIEW_WIDTH)"
fi

[[ $(xdotool getwindowfocus) == "$window" ]] || fail "the Working window took the keyboard"
xdotool type --delay 20 "5"
xdotool key --delay 20 Tab Tab Tab           # Paste, Paste, then the key-pair field
xdotool type --delay 20 "17, 3233"
xdotool key --delay 20 Tab space             # the first Encode / Decode button
xdotool key --delay 20 shift+Tab shift+Tab shift+Tab shift+Tab space # its Copy button
expect_clipboard 2790 "the typing went on in the main window: 65 with 17, 3233 copied as 2790"
[[ $(xdotool getwindowfocus) == "$window" ]] || fail "the Working window took the keyboard"
echo "ok: the main window keeps the keyboard"
