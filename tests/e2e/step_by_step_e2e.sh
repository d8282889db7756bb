#!/usr/bin/env bash
# Starts the real program on a virtual X server and shows a key set's
# working step by step in the "Make a Key Set" window, from the keyboard,
# reading the working back through the real X clipboard (Ctrl+A, Ctrl+C in
# the working): ticked, "Step by step" shows the working without its
# tables' rows; each "Next Step" reveals the next row; "All Steps" reveals
# them all; a change of e starts again from no rows. Every wait is bounded.
set -euo pipefail
source "$(dirname "$0")/common.sh" "$@"

key_set_title="Make a Key Set"
# A table's row: numbers and the spaces and signs between them.
row='^[0-9 -]*[0-9][0-9 -]*$'

# The working without its rows past the first $2 rows; the working on stdin.
first_rows() {
    awk -v keep="$1" -v row="$row" '$0 !~ row || rows++ < keep'
}

# The working's text, read through the clipboard while it has the keyboard.
read_working() {
    local found=""
    put_clipboard "(nothing copied)"
    xdotool key --delay 20 ctrl+a ctrl+c
    for _ in $(seq 50); do
        found=$(xclip -o -selection clipboard 2>/dev/null || true)
        [[ $found != "(nothing copied)" ]] && break
        sleep 0.1
    done
    [[ $found != "(nothing copied)" ]] || fail "the working did not have the keyboard to copy"
    printf '%s\n' "$found"
}

expect_working() {
    local expected=$1 what=$2 found
    found=$(read_working)
    [[ $found == "$expected" ]] || fail "$what; the working reads:
$found"
}

start_program
xdotool key ctrl+k
wait_window_keyboard "$key_set_title" >/dev/null

# p, q and e, then Tab past Random Primes, the results and the pairs with
# their Copy buttons to the working, past "Step by step" (the step buttons
# are off while it is not ticked).
xdotool type --delay 20 "61"
xdotool key Tab
xdotool type --delay 20 "53"
xdotool key Tab
xdotool type --delay 20 "17"
xdotool key --delay 20 Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
whole=$(read_working)
rows=$(grep -cE "$row" <<<"$whole" || true)
((rows > 3)) || fail "the working has $rows rows: $whole"
grep -q 'Extended Euclidean' <<<"$whole" || fail "the working has no Euclidean table: $whole"

# Back to "Step by step", ticked by Space: the rows go.
# The working is three Tabs on, past "Next Step" and "All Steps", now on.
xdotool key --delay 20 shift+Tab space Tab Tab Tab
expect_working "$(first_rows 0 <<<"$whole")" "ticked, the working still shows rows"
echo "ok: ticked, Step by step shows the working without its rows"

for revealed in 1 2 3; do
    xdotool key --delay 20 shift+Tab shift+Tab space Tab Tab
    expect_working "$(first_rows "$revealed" <<<"$whole")" "Next Step $revealed is not row $revealed"
done
echo "ok: Next Step reveals the rows one by one"

# All Steps, which then has nothing more to reveal and hands the keyboard on
# to the working.
xdotool key --delay 20 shift+Tab space
expect_working "$whole" "All Steps does not reveal every row"
echo "ok: All Steps reveals every row"

# Back to e, past the step buttons, now off, and another e: 7.
xdotool key --delay 20 shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab \
    shift+Tab shift+Tab shift+Tab End BackSpace BackSpace
xdotool type --delay 20 "7"
xdotool key --delay 20 Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
changed=$(read_working)
xdotool key --delay 20 shift+Tab space
other=$(read_working)
[[ $other != "$whole" ]] || fail "another e gives the same working"
grep -q '7' <<<"$other" || fail "the working of e = 7 does not name it: $other"
[[ $changed == "$(first_rows 0 <<<"$other")" ]] ||
    fail "a change of e does not start again from no rows; the working reads:
$changed"
echo "ok: a change of e starts again from no rows"

xdotool key Escape
wait_window_gone "$key_set_title" "Escape did not close the key-set window"
xdotool windowfocus --sync "$window"
xdotool key alt+F4
wait_exit "Alt+F4"
