#!/usr/bin/env bash
# With a window manager on a 1024x768 screen: Ctrl++ zooms the main window,
# the zoom is kept for the next start, and a window opened at 300 percent
# fits the screen with its frame and title bar, then shrinks back with
# Ctrl+0 while it is open. At 175 percent the main window, too wide for the
# screen, is drawn at the largest zoom that fits, frame and title bar
# included.
set -euo pipefail
source "$(dirname "$0")/common.sh" "$@"

start_window_manager

# Waits (at most five seconds) until the window's client is Width wide.
wait_width() {
    local id=$1 width=$2
    for _ in $(seq 50); do
        client_geometry "$id"
        ((WIDTH == width)) && return
        sleep 0.1
    done
    fail "the window is $WIDTH pixels wide, not $width"
}

# Fails unless the window fits the screen with its frame, and says so.
expect_fits() {
    expect_frame_on_screen "$@"
    echo "ok: $2 fits the screen with its frame (${WIDTH}x${HEIGHT} at $X,$Y)"
}

start_program
client_geometry "$window"
width_100=$WIDTH
xdotool key --delay 50 ctrl+plus ctrl+plus
wait_width "$window" $(((width_100 * 150 + 50) / 100))
echo "ok: Ctrl++ twice makes the main window 150 percent wide"
xdotool key alt+F4
wait_exit "Alt+F4"

start_program
wait_width "$window" $(((width_100 * 150 + 50) / 100))
echo "ok: the next start opens at 150 percent"
xdotool key ctrl+plus
for _ in $(seq 50); do
    client_geometry "$window"
    ((WIDTH > width_100 * 160 / 100)) && break
    sleep 0.1
done
((WIDTH > width_100 * 160 / 100)) || fail "the main window at 175 percent is only $WIDTH wide"
expect_fits "$window" "the main window at 175 percent"
xdotool key --delay 50 ctrl+plus ctrl+plus ctrl+plus
xdotool key ctrl+b
breaker=$(wait_window_keyboard "Break a Key")
expect_fits "$breaker" "Break a Key at 300 percent"
xdotool key ctrl+0
wait_width "$breaker" 760
echo "ok: Ctrl+0 in the open Break a Key window brings it back to 760 pixels"
xdotool key Escape
wait_window_gone "Break a Key" "Escape did not close Break a Key"
wait_width "$window" "$width_100"
echo "ok: the main window is back at its size too"
xdotool key alt+F4
wait_exit "Alt+F4"

# The Working window below the main window, which the user has moved to the
# screen's top left corner; the keyboard stays with the main window.
HOME=$(mktemp -d -p "$XDG_CONFIG_HOME")
export HOME
start_program
xdotool windowmove --sync "$window" 0 0
xdotool type --delay 20 "65"
xdotool key --delay 20 Tab Tab Tab # Paste, Paste, then the key-pair field
xdotool type --delay 20 "17, 3233"
xdotool key --delay 20 Tab space   # the first Encode / Decode button
xdotool key F2
view=$(wait_window "Working")
expect_fits "$view" "the Working window"
client_geometry "$window"
main_bottom=$((Y + HEIGHT))
client_geometry "$view"
((Y > main_bottom)) || fail "the Working window (at $X,$Y) is not below the main window (to $main_bottom)"
echo "ok: the Working window opens below the main window"
[[ $(xdotool getwindowfocus) == "$window" ]] || fail "the Working window took the keyboard"

# The save dialog at 100 percent, then at 175 percent: larger, as its font,
# margins and icons grow (its lists keep Qt's own size).
save_dialog_width() {
    xdotool windowfocus --sync "$view"
    xdotool key ctrl+s
    local dialog
    dialog=$(wait_window "Save Working")
    sleep 0.3
    client_geometry "$dialog"
    xdotool windowfocus --sync "$dialog"
    xdotool key Escape
    wait_window_gone "Save Working" "Escape did not close the save dialog"
}
save_dialog_width
dialog_100=$WIDTH
xdotool windowfocus --sync "$view"
xdotool key --delay 50 ctrl+plus ctrl+plus ctrl+plus
sleep 0.5
save_dialog_width
((WIDTH * 100 >= dialog_100 * 108)) ||
    fail "the save dialog at 175 percent is $WIDTH wide, at 100 percent $dialog_100"
echo "ok: the save dialog opens at the zoom ($dialog_100 then $WIDTH pixels wide)"
xdotool windowfocus --sync "$window"
xdotool key alt+F4
wait_exit "Alt+F4"
