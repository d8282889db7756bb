#!/usr/bin/env bash
# A classroom projector: a 1024x768 screen with a window manager, the
# program at 175 percent. Every window opens with its frame inside the
# screen, and a screen reader finds each of its labels, fields, buttons and
# lines inside the window and the screen from side to side, on every page,
# with no scroll bar that scrolls the window sideways (a memo's own may
# scroll a wide table). The Working window opens beside or below the main
# window, or at the screen's edge where the main window leaves no room.
set -euo pipefail
source "$(dirname "$0")/common.sh" "$@"

start_accessibility_bus
start_window_manager

mkdir -p "$XDG_CONFIG_HOME/corvane"
printf '[View]\nZoom=175\n' >"$XDG_CONFIG_HOME/corvane/rsa-encrypt-decrypt.conf"
HOME=$(mktemp -d -p "$XDG_CONFIG_HOME")
export HOME

application="Corvane's RSA Encrypter/Decrypter Program"



# Fails unless every control that a screen reader finds in the window lies
# inside the window's client area and the screen from side to side, and no
# scroll bar but a memo's scrolls sideways.
expect_controls_inside() {
    local id=$1 title=$2 controls role name x y width height states count=0 memos=()
    client_geometry "$id"
    controls=$(/usr/bin/python3 "$(dirname "$0")/atspi_extents.py" "$application" "$title") ||
        fail "a screen reader cannot read the window '$title'"
    # The memos, whose own scroll bars may scroll a wide table sideways.
    while IFS='|' read -r role name x y width height states; do
        [[ $role == text && ,$states, == *,"multi line",* ]] && memos+=("$x $y $width $height")
    done <<<"$controls"
    while IFS='|' read -r role name x y width height states; do
        [[ -n $role ]] || continue
        count=$((count + 1))
        if [[ $role == "scroll bar" ]]; then
            ((width > height)) || continue
            local memo inside=0 mx my mw mh
            for memo in "${memos[@]}"; do
                read -r mx my mw mh <<<"$memo"
                ((x >= mx && y >= my && x + width <= mx + mw && y + height <= my + mh)) && inside=1
            done
            ((inside)) || fail "'$title' shows a scroll bar that scrolls the window sideways"
            continue
        fi
        ((x >= X && x + width <= X + WIDTH)) ||
            fail "'$title': the $role '$name' (${width} wide at $x) leaves the window (${WIDTH} wide at $X)"
        ((x >= 0 && x + width <= 1024)) || fail "'$title': the $role '$name' leaves the screen"
    done <<<"$controls"
    ((count > 3)) || fail "a screen reader finds only $count controls in '$title'"
    echo "ok: '$title' at 175 percent: its frame and its $count controls inside the screen"
}

start_program
expect_frame_on_screen "$window" "the main window"
expect_controls_inside "$window" "$main_title"

# The Working window beside or below the main window, from a first message.
xdotool type --delay 20 "65"
xdotool key --delay 20 Tab Tab Tab
xdotool type --delay 20 "17, 3233"
xdotool key --delay 20 Tab space
xdotool key F2
view=$(wait_window "Working")
expect_frame_on_screen "$view" "the Working window"
client_geometry "$window"
main_right=$((X + WIDTH))
main_bottom=$((Y + HEIGHT))
client_geometry "$view"
# Where the main window leaves no room beside or below it, the Working window
# stands at the screen's right or bottom edge.
((X >= main_right || Y >= main_bottom || X + WIDTH >= 1016 || Y + HEIGHT >= 760)) ||
    fail "the Working window (${WIDTH}x${HEIGHT} at $X,$Y) is neither beside nor below the main window (to $main_right,$main_bottom) nor at the screen's edge"
echo "ok: the Working window opens beside or below the main window, or at the screen's edge"
expect_controls_inside "$view" "Working"

# Each window by its key from the main window; Escape closes it again, and
# the About window, which Escape leaves open, its OK button after its memo.
for entry in "Make a Key Set|ctrl+k|Escape" "Text Messages|ctrl+t|Escape" \
    "Break a Key|ctrl+b|Escape" "Sign and Verify|ctrl+g|Escape" \
    "Attacks on Textbook RSA|ctrl+r|Escape" "Exercises|ctrl+e|Escape" \
    "$about_title|F1|Tab space"; do
    IFS='|' read -r title keys closing <<<"$entry"
    xdotool windowfocus --sync "$window"
    xdotool key "$keys"
    id=$(wait_window_keyboard "$title")
    expect_frame_on_screen "$id" "the window '$title'"
    expect_controls_inside "$id" "$title"
    # shellcheck disable=SC2086 # the keys one after another
    xdotool key --delay 50 $closing
    wait_window_gone "$title" "$closing did not close '$title'"
done

xdotool windowfocus --sync "$window"
xdotool key alt+F4
wait_exit "Alt+F4"
