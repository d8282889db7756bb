#!/usr/bin/env bash
# Starts the real program on a virtual X server and moves values through the
# real X clipboard: text that xclip puts there is pasted by the Paste buttons
# and cleaned by the fields' filters, the Encode / Decode buttons transform it,
# and what the Copy buttons put on the clipboard is read back with xclip.
set -euo pipefail
source "$(dirname "$0")/common.sh" "$@"

start_program

# The buttons at their places in the layout.
paste_message() { click 8 8 97 33; }
paste_key_1() { click 8 56 97 33; }
encode_1() { click 8 104 601 49; }
copy_message_1() { click 8 168 97 33; }
paste_key_2() { click 8 216 97 33; }
encode_2() { click 8 264 601 49; }
copy_message_2() { click 8 328 97 33; }

# The message filter keeps the first twelve digits: 000000000065 is 65, whose
# code under 17, 3233 is 2790 (the whole 000000000065123 would give another).
# An Arabic-Indic digit three must not be read as a digit.
put_clipboard $'Message \u0663: 000000000065123, thanks!'
paste_message
put_clipboard $'key:\t17 ,, 3233\n'
paste_key_1
encode_1
copy_message_1
expect_clipboard 2790 "pasted message and key pair, filtered, encode to 2790 and copy out"

put_clipboard "Private pair: 2753, 3233."
paste_key_2
encode_2
copy_message_2
expect_clipboard 65 "pasted second key pair decodes 2790 back to 65 and copies out"

# A Copy takes the clipboard back from another program.
put_clipboard "something else"
copy_message_1
expect_clipboard 2790 "a Copy takes the clipboard back from another program"

# The About window: its memo's text can be copied to the X clipboard, Enter in
# the memo and Escape leave it open, OK closes it, and the keyboard is back in
# the main window at once, where Alt+F4 ends the program.
about_title="About Corvane's RSA Encrypter/Decrypter Program V1.0"
xdotool windowfocus --sync "$window"
xdotool key F1
about=$(wait_window_keyboard "$about_title")
eval "$(xdotool getwindowgeometry --shell "$about")"
[[ $WIDTH == 392 && $HEIGHT == 246 ]] || fail "the About window is ${WIDTH}x$HEIGHT, not 392x246"
xdotool key --delay 50 ctrl+Home shift+End ctrl+c
expect_clipboard "Corvane's Simple RSA Encrypter/Decrypter" "the About window's first line copies out"
# A copy after Enter and Escape comes back only once the program has handled
# both keys, and only from the About window's memo.
put_clipboard "-"
xdotool key --delay 50 Return Escape ctrl+Home shift+End ctrl+c
expect_clipboard "Corvane's Simple RSA Encrypter/Decrypter" "the memo copies after Enter and Escape"
xdotool search --onlyvisible --name "^${about_title}\$" >/dev/null ||
    fail "Enter in the memo or Escape closed the About window"
xdotool key --delay 50 Tab space
wait_window_gone "$about_title" "OK did not close the About window"
wait_keyboard "$window" "the main window, after the About window closed,"
echo "ok: the About window copies, stays open on Enter and Escape, and OK closes it"

xdotool key alt+F4
wait_exit "Alt+F4"
