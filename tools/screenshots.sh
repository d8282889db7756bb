#!/usr/bin/env bash
# Photographs the main window in its fourth view, the Working window beside it,
# the About window, the key-set window with the first sample set, the Text
# Messages window coding HELLO HELLO, the Break a Key window with the first
# sample public pair broken, the Sign and Verify window with twin messages
# found, the Attacks on Textbook RSA window with the Broadcast example worked
# out and the Exercises window with a set answered and checked on a virtual X
# server, into docs/. The screen is
# wide enough for the Working window to open to the right of the main window.
# Needs the program built (./build.sh test) and ImageMagick's import (Debian
# package imagemagick).
set -euo pipefail
cd "$(dirname "$0")/.."
program=$PWD/build/rsa-encrypt-decrypt

if [[ -z ${SHOTS_INSIDE_X:-} ]]; then
    export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
    SHOTS_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" "$0" "$@"
fi
# On the virtual X server, whatever platform the environment names.
export QT_QPA_PLATFORM=xcb

window_titled() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 && return
        sleep 0.1
    done
    echo "no window titled '$1'" >&2
    exit 1
}

"$program" &
pid=$!
main=$(window_titled "Corvane's Simple RSA Encrypter/Decrypter V1.0")
xdotool windowfocus --sync "$main"
xdotool type --delay 20 "65"
xdotool key --delay 20 Tab Tab Tab
xdotool type --delay 20 "17, 3233"
xdotool key --delay 20 Tab space            # first Encode / Decode
xdotool key --delay 20 shift+Tab            # the second key-pair field
xdotool type --delay 20 "2753, 3233"
xdotool key --delay 20 Tab Tab space        # second Encode / Decode
sleep 0.3
import -window "$main" docs/main_window.png

xdotool key F2
working=$(window_titled "Working")
sleep 0.3
import -window "$working" docs/working_window.png

xdotool key F1
about=$(window_titled "About Corvane's RSA Encrypter/Decrypter Program V1.0")
sleep 0.3
import -window "$about" docs/about_window.png
xdotool key --delay 50 Tab Return
xdotool windowfocus --sync "$main"

xdotool key ctrl+k
key_set=$(window_titled "Make a Key Set")
xdotool type --delay 20 "15859"
xdotool key Tab
xdotool type --delay 20 "30707"
xdotool key Tab
xdotool type --delay 20 "7"
sleep 0.3
import -window "$key_set" docs/key_set_window.png
xdotool key Escape
xdotool windowfocus --sync "$main"

# The key pairs of the main window come along into the Text Messages window.
xdotool key ctrl+t
text_messages=$(window_titled "Text Messages")
xdotool type --delay 20 "HELLO HELLO"
sleep 0.3
import -window "$text_messages" docs/text_messages_window.png
xdotool key Escape
xdotool windowfocus --sync "$main"

xdotool key ctrl+b
break_key=$(window_titled "Break a Key")
xdotool key --delay 20 ctrl+a
xdotool type --delay 20 "7, 486982313"
xdotool key Return
sleep 0.5
import -window "$break_key" docs/break_key_window.png
xdotool key Escape
xdotool windowfocus --sync "$main"

# The textbook key set is still in the main window: the private pair signs,
# the public pair verifies.
xdotool key ctrl+g
sign_verify=$(window_titled "Sign and Verify")
xdotool type --delay 20 "I owe Bob 10 euros."
# Clicks (not Tab, which selects a field's text) into the message to slip
# in, then on Find Twin Messages, at the middles of their places in the layout.
xdotool mousemove --window "$sign_verify" --sync 584 432 click 1
xdotool type --delay 20 "I owe Bob 10000 euros."
xdotool mousemove --window "$sign_verify" --sync 118 467 click 1
sleep 0.5
import -window "$sign_verify" docs/sign_verify_window.png
xdotool key Escape
xdotool windowfocus --sync "$main"

# The Broadcast page, two tabs on, with its example worked out: from the
# tabs, Example follows the page's six inputs and two results.
xdotool key ctrl+r
attacks=$(window_titled "Attacks on Textbook RSA")
xdotool key --delay 20 ctrl+Tab ctrl+Tab
xdotool key --delay 20 Tab Tab Tab Tab Tab Tab Tab Tab Tab space
sleep 0.3
import -window "$attacks" docs/attacks_window.png
xdotool key Escape
xdotool windowfocus --sync "$main"

# Set 12345 in small numbers, answered by a pupil: a private exponent other
# than Euclid's that still decodes, one slip, the score, then the answers and
# their working.
xdotool key ctrl+e
exercises=$(window_titled "Exercises")
xdotool key --delay 20 ctrl+a
xdotool type --delay 20 "12345"
# Past New Set and the choice of size to the first answer, then one answer
# a field.
xdotool key --delay 20 Tab Tab
for answer in 165 924 19 320 "41, 17" 96; do
    xdotool key --delay 20 Tab
    xdotool type --delay 20 "$answer"
done
xdotool key Return
# Show Answers, past Check Answers.
xdotool key --delay 20 Tab Tab space
sleep 0.5
import -window "$exercises" docs/exercises_window.png
xdotool key Escape
xdotool windowfocus --sync "$main"
xdotool key alt+F4
wait "$pid"
echo "written: docs/main_window.png docs/working_window.png docs/about_window.png docs/key_set_window.png"
echo "         docs/text_messages_window.png docs/break_key_window.png docs/sign_verify_window.png"
echo "         docs/attacks_window.png docs/exercises_window.png"
