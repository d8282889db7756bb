#!/usr/bin/env bash
# Starts the real program on a virtual X server and signs a message in the
# "Sign and Verify" window with the real X clipboard: Ctrl+G opens it with the
# main window's first key pair to verify, HELLO is signed with the private
# pair typed there and Copy puts its signature on the X clipboard; with one
# letter changed in the message received the signature no longer fits, and a
# signature put on the clipboard by xclip, pasted with Paste, fits the message
# again. Then twin messages are found that one signature fits. Escape closes
# the window, which keeps its inputs, and the program ends with exit code 0
# while it is open.
set -euo pipefail
source "$(dirname "$0")/common.sh" "$@"

sign_verify_title="Sign and Verify"

# Clicks the middle of a control of the Sign and Verify window, given by its
# left, top, width and height as its rows place it at 100 percent; without a
# window manager the window is its client area.
click_sign_verify() {
    xdotool mousemove --window "$sign_verify" --sync $(($1 + $3 / 2)) $(($2 + $4 / 2)) click 1
}
message_field() { click_sign_verify 297 8 555 28; }
signature_field() { click_sign_verify 297 145 200 28; }
copy_button() { click_sign_verify 505 144 90 30; }
message_received_field() { click_sign_verify 297 208 555 28; }
signature_received_field() { click_sign_verify 297 243 200 28; }
paste_button() { click_sign_verify 505 242 90 30; }
received_fingerprint_field() { click_sign_verify 297 312 200 28; }
signature_power_field() { click_sign_verify 297 346 200 28; }
slip_in_field() { click_sign_verify 297 426 555 28; }
find_button() { click_sign_verify 8 460 220 30; }

# What a field shows, copied out of it from the keyboard over whatever the
# clipboard held.
expect_field() {
    put_clipboard "-"
    "$1"
    xdotool key --delay 20 ctrl+a ctrl+c
    expect_clipboard "$2" "$3"
}

# Types Text over the whole text of the field that a click function reaches.
replace_field() {
    "$1"
    xdotool key --delay 20 ctrl+a
    xdotool type --delay 20 "$2"
}

start_program

# The first key pair in the main window: past the two Paste buttons.
xdotool key --delay 20 Tab Tab Tab
xdotool type --delay 20 "17, 3233"

xdotool key ctrl+g
sign_verify=$(wait_window_keyboard "$sign_verify_title")
eval "$(xdotool getwindowgeometry --shell "$sign_verify")"
[[ $WIDTH == 860 && $HEIGHT == 744 ]] ||
    fail "the Sign and Verify window is ${WIDTH}x$HEIGHT, not 860x744"
echo "ok: Ctrl+G opens the Sign and Verify window"

# The message to sign has the keyboard; the private pair follows it.
xdotool type --delay 20 "HELLO"
xdotool key Tab
xdotool type --delay 20 "2753, 3233"
copy_button
expect_clipboard "1627" "Copy puts HELLO's signature on the X clipboard"
expect_field signature_power_field "820" "the signature to the power e is HELLO's fingerprint"

replace_field message_received_field "HELLP"
expect_field received_fingerprint_field "558" "HELLP has the fingerprint 558"
expect_field signature_power_field "820" "the signature still gives 820, so it does not fit"

# A signature from another program: HELLP's own (558^2753 mod 3233), with
# spaces that the field's filter drops.
put_clipboard " 5 46 "
paste_button
expect_field signature_received_field "546" "Paste takes the signature's digits"
expect_field signature_power_field "558" "HELLP's own signature fits it"

# Twin messages: after the search, one signature fits both.
replace_field message_field "I owe Bob 10 euros."
replace_field slip_in_field "I owe Bob 10000 euros."
find_button
expect_field message_field "I owe Bob 10 euros. 13" "the search writes the variant to sign"
expect_field message_received_field "I owe Bob 10000 euros. 8" \
    "the search writes the variant to slip in"
expect_field signature_received_field "1543" "the search writes the new signature"
expect_field signature_power_field "453" "the signature fits the message slipped in"
expect_field received_fingerprint_field "453" "both twins have the fingerprint 453"

xdotool key Escape
wait_window_gone "$sign_verify_title" "Escape did not close the Sign and Verify window"
echo "ok: Escape closes the Sign and Verify window"

# Shown again, it keeps its inputs.
xdotool windowfocus --sync "$window"
xdotool key ctrl+g
sign_verify=$(wait_window_keyboard "$sign_verify_title")
expect_field signature_field "1543" "shown again, the window keeps its inputs"

# The program ends from the main window while this window is open.
xdotool windowfocus --sync "$window"
xdotool key alt+F4
wait_exit "Alt+F4 with the Sign and Verify window open"
