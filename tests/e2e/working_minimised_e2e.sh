#!/usr/bin/env bash
# With a window manager: the Working window, minimised, comes back on F2,
# restored and beside the main window, while the keyboard stays with the main
# window.
set -euo pipefail
source "$(dirname "$0")/common.sh" "$@"

start_window_manager

# Iconic or Normal, as the window manager keeps it.
wm_state() {
    xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/^[[:space:]]*window state: //p'
}
wait_state() {
    local id=$1 state=$2
    for _ in $(seq 50); do
        [[ $(wm_state "$id") == "$state" ]] && return
        sleep 0.1
    done
    fail "the Working window is $(wm_state "$id"), not $state"
}

start_program
xdotool key F2
view=$(wait_window "Working")
wait_state "$view" Normal
xdotool windowminimize --sync "$view"
wait_state "$view" Iconic
echo "ok: the Working window is minimised"

xdotool windowactivate --sync "$window"
xdotool key F2
wait_state "$view" Normal
echo "ok: F2 brings the minimised Working window back"
eval "$(xdotool getwindowgeometry --shell "$window" | sed 's/^/MAIN_/')"
eval "$(xdotool getwindowgeometry --shell "$view" | sed 's/^/VIEW_/')"
((VIEW_X >= MAIN_X + MAIN_WIDTH)) ||
    fail "the Working window ($VIEW_X+$VIEW_WIDTH) is not beside the main window ($MAIN_X+$MAIN_WIDTH)"
echo "ok: it is beside the main window"

# The typing reaches the main window, and by the time the program has
# handled it, the window manager has long seen any change of the keyboard.
xdotool type --delay 20 "65"
xdotool key --delay 20 Tab Tab Tab
xdotool type --delay 20 "17, 3233"
xdotool key --delay 20 Tab space shift+Tab shift+Tab shift+Tab shift+Tab space
expect_clipboard 2790 "the keyboard stays with the main window: 65 with 17, 3233 copied as 2790"
[[ $(xdotool getactivewindow) == "$window" ]] || fail "the Working window took the keyboard"

xdotool key alt+F4
wait_exit "Alt+F4"
