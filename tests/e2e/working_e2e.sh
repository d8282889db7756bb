#!/usr/bin/env bash
# Starts the real program on a virtual X server (E2E_SCREEN sets its size),
# opens the Working window with F2 in the middle of typing, and checks that it
# opens beside the main window, to its right or below it, on the screen
# (without room there, at the screen's right or bottom edge), while the keyboard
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
screen=${E2E_SCREEN:-1024x768}
screen_width=${screen%%x*}
screen_height=${screen##*x}
((VIEW_X >= 0 && VIEW_Y >= 0 && VIEW_X + VIEW_WIDTH <= screen_width && VIEW_Y + VIEW_HEIGHT <= screen_height)) ||
    fail "the Working window (${VIEW_WIDTH}x$VIEW_HEIGHT at $VIEW_X,$VIEW_Y) leaves the $screen screen"
if ((VIEW_X >= MAIN_X + MAIN_WIDTH)); then
    echo "ok: the Working window opens to the right of the main window ($VIEW_X+$VIEW_WIDTH right of $MAIN_X+$MAIN_WIDTH)"
elif ((VIEW_Y >= MAIN_Y + MAIN_HEIGHT)); then
    echo "ok: the Working window opens below the main window ($VIEW_Y+$VIEW_HEIGHT below $MAIN_Y+$MAIN_HEIGHT)"
else
    # Without room beside the main window it opens at the screen's right or
    # bottom edge.
    ((VIEW_X + VIEW_WIDTH == screen_width || VIEW_Y + VIEW_HEIGHT == screen_height)) ||
        fail "the Working window (${VIEW_WIDTH}x$VIEW_HEIGHT at $VIEW_X,$VIEW_Y) is neither beside the main window nor at an edge"
    echo "ok: the Working window opens at the screen's edge (${VIEW_WIDTH}x$VIEW_HEIGHT at $VIEW_X,$VIEW_Y)"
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
