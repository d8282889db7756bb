#!/usr/bin/env bash
# Starts the real program on a virtual X server with a private accessibility
# bus and reads its windows back as a screen reader does: the main window is a
# frame, the About and key-set windows dialogs that are modal while they are
# shown, the Working, Text Messages and Sign and Verify windows frames.
set -euo pipefail
source "$(dirname "$0")/common.sh" "$@"

start_accessibility_bus
start_program

application="Corvane's RSA Encrypter/Decrypter Program"
windows() { /usr/bin/python3 "$(dirname "$0")/atspi_windows.py" "$application"; }
# The line of the window with this title, waiting (at most five seconds) until
# it has or lacks the state given as +state or -state.
window_line() {
    local title=$1 want=$2 line=""
    for _ in $(seq 50); do
        line=$(windows | grep -F "|$title|" || true)
        if [[ $want == +* && ,${line##*|}, == *",${want:1},"* ]] ||
            [[ $want == -* && -n $line && ,${line##*|}, != *",${want:1},"* ]]; then
            break
        fi
        sleep 0.1
    done
    echo "$line"
}

line=$(window_line "$main_title" +showing)
[[ $line == "frame|$main_title|"* ]] || fail "the main window reads as '$line'"
[[ ,${line##*|}, != *,modal,* ]] || fail "the main window is modal: '$line'"
echo "ok: the main window is a frame"

xdotool key F1
wait_window_keyboard "$about_title" >/dev/null
line=$(window_line "$about_title" +modal)
[[ $line == "dialog|$about_title|"* ]] || fail "the About window reads as '$line'"
[[ ,${line##*|}, == *,modal,* ]] || fail "the shown About window is not modal: '$line'"
echo "ok: the About window is a modal dialog while shown"

xdotool key --delay 50 Tab Return
line=$(window_line "$about_title" -modal)
if [[ -n $line ]]; then
    [[ $line == "dialog|$about_title|"* ]] || fail "the hidden About window reads as '$line'"
    [[ ,${line##*|}, != *,modal,* ]] || fail "the hidden About window is still modal: '$line'"
    [[ ,${line##*|}, != *,showing,* ]] || fail "the hidden About window is showing: '$line'"
fi
echo "ok: the About window is no longer modal once hidden"

# The windows beyond the original: the key-set window is a modal dialog like
# the About window; the Working window is a frame of its own, never modal.
xdotool windowfocus --sync "$window"
xdotool key ctrl+k
wait_window_keyboard "Make a Key Set" >/dev/null
line=$(window_line "Make a Key Set" +modal)
[[ $line == "dialog|Make a Key Set|"* && ,${line##*|}, == *,modal,* ]] ||
    fail "the shown key-set window reads as '$line'"
xdotool key Escape
line=$(window_line "Make a Key Set" -modal)
[[ -z $line || ,${line##*|}, != *,modal,* ]] || fail "the closed key-set window reads as '$line'"
echo "ok: the key-set window is a modal dialog while shown"

xdotool windowfocus --sync "$window"
xdotool key F2
wait_window "Working" >/dev/null
line=$(window_line "Working" +showing)
[[ $line == "frame|Working|"* && ,${line##*|}, != *,modal,* ]] ||
    fail "the Working window reads as '$line'"
echo "ok: the Working window is a frame, not modal"

xdotool windowfocus --sync "$window"
xdotool key ctrl+t
wait_window "Text Messages" >/dev/null
line=$(window_line "Text Messages" +showing)
[[ $line == "frame|Text Messages|"* && ,${line##*|}, != *,modal,* ]] ||
    fail "the Text Messages window reads as '$line'"
echo "ok: the Text Messages window is a frame, not modal"

xdotool windowfocus --sync "$window"
xdotool key ctrl+g
wait_window "Sign and Verify" >/dev/null
line=$(window_line "Sign and Verify" +showing)
[[ $line == "frame|Sign and Verify|"* && ,${line##*|}, != *,modal,* ]] ||
    fail "the Sign and Verify window reads as '$line'"
echo "ok: the Sign and Verify window is a frame, not modal"

xdotool windowfocus --sync "$window"
xdotool key alt+F4
wait_exit "Alt+F4"
