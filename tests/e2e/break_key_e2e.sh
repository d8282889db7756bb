#!/usr/bin/env bash
# Starts the real program on a virtual X server and breaks a key from the
# keyboard: Ctrl+B opens the "Break a Key" window with the main window's first
# key pair, Enter breaks it, Copy Private Pair puts the private pair on the
# real X clipboard and "Use Key Set" fills the main window's key pairs, with
# which a message comes back. Then a long run on a 64-bit modulus is closed
# with the window's close box: its thread ends at once, and the program, still
# responsive, ends with exit code 0.
set -euo pipefail
source "$(dirname "$0")/common.sh" "$@"

break_title="Break a Key"
close_window=$(dirname "$0")/close_window.py

# How many work threads the program has: those it names for a run. Qt starts
# helper threads of its own at times of its choosing, so all threads are not
# counted.
threads() {
    local count=0 comm
    for comm in /proc/"$pid"/task/*/comm; do
        [[ $(cat "$comm" 2>/dev/null) == rsa-break ]] && count=$((count + 1))
    done
    echo "$count"
}

# Waits (at most ten seconds) until the program has this many work threads.
wait_threads() {
    local count=$1 what=$2
    for _ in $(seq 100); do
        [[ $(threads) -eq $count ]] && return
        sleep 0.1
    done
    fail "$what: the program has $(threads) work threads, not $count"
}

# How long the run's thread has worked, in clock ticks.
run_ticks() {
    local comm stat
    for comm in /proc/"$pid"/task/*/comm; do
        if [[ $(cat "$comm" 2>/dev/null) == rsa-break ]]; then
            stat=$(cat "${comm%/comm}/stat" 2>/dev/null) || continue
            # utime and stime, the 14th and 15th fields, after the name.
            read -r -a fields <<<"${stat##*) }"
            echo $((fields[11] + fields[12]))
            return
        fi
    done
    echo 0
}

# Clicks into the public pair field of the Break a Key window. The pointer
# leaves first: xdotool's --sync waits for a move, which a pointer already
# there from an earlier click would never make.
click_public_pair() {
    xdotool mousemove 0 0
    xdotool mousemove --window "$breaker" --sync 416 22 click 1
}

start_program

click 105 56 328 32 # the first key-pair field
xdotool type --delay 20 "7, 486982313"
xdotool key ctrl+b
breaker=$(wait_window_keyboard "$break_title")
eval "$(xdotool getwindowgeometry --shell "$breaker")"
# The window takes the size of its rows, 760 wide at 100 percent.
((WIDTH == 760 && HEIGHT >= 600 && HEIGHT <= 760)) ||
    fail "the Break a Key window is ${WIDTH}x$HEIGHT, not the size of its rows"
echo "ok: Ctrl+B opens the Break a Key window"

# Enter in the public pair breaks it; the keyboard is back there once the
# run has ended. Tab past the bits, Random Public Pair, Break, the disabled
# Cancel, the four results and the private pair to Copy Private Pair.
xdotool key Return
xdotool key --delay 50 Tab Tab Tab Tab Tab Tab Tab Tab Tab space
expect_clipboard "278248999, 486982313" "Break and Copy Private Pair put the private pair on the X clipboard"

# Tab past the working, "Save..." and "Print..." to "Use Key Set".
xdotool key --delay 50 Tab Tab Tab Tab Return
wait_window_gone "$break_title" "Use Key Set did not close the Break a Key window"

# Back in the main window: a message, then both "Encode / Decode" buttons.
xdotool windowfocus --sync "$window"
click 105 8 136 32 # the message field
xdotool type --delay 20 "123456"
click 8 104 601 49 # first Encode / Decode
click 8 168 97 33  # copy the first coded message
found=$(xclip -o -selection clipboard 2>/dev/null || true)
[[ $found =~ ^[0-9]+$ && $found != 123456 ]] || fail "the message was not encoded: '$found'"
click 8 264 601 49 # second Encode / Decode, with the broken private pair there
click 8 328 97 33  # copy the second coded message
expect_clipboard 123456 "Use Key Set fills both key pairs and the message comes back"

# A long run: rho finds the primes of the 64-bit example at once, Fermat
# gives up, and trial division would take many seconds.
xdotool windowfocus --sync "$window"
xdotool key ctrl+b
breaker=$(wait_window_keyboard "$break_title")
click_public_pair
xdotool key ctrl+a
xdotool type --delay 20 "65537, 9750000021400000007"
[[ $(threads) -eq 0 ]] || fail "the program has $(threads) work threads before the run"
xdotool key Return
wait_threads 1 "Break"
echo "ok: the run has a thread of its own"
# Trial division runs once the thread has worked for a second: rho and
# Fermat take a small part of that.
ticks_per_second=$(getconf CLK_TCK)
for _ in $(seq 300); do
    (($(run_ticks) >= ticks_per_second)) && break
    sleep 0.1
done
(($(run_ticks) >= ticks_per_second)) || fail "the run's thread has not worked for a second"
python3 "$close_window" "$breaker"
wait_window_gone "$break_title" "the close box did not close the Break a Key window during a run"
wait_threads 0 "the close box during a run"
echo "ok: the close box closes the window during a run and its thread ends"

# The program goes on: the window opens again with the pair it had.
xdotool windowfocus --sync "$window"
xdotool key ctrl+b
breaker=$(wait_window_keyboard "$break_title")
click_public_pair
xdotool key --delay 50 ctrl+a ctrl+c
expect_clipboard "65537, 9750000021400000007" "the window opens again with its pair"
python3 "$close_window" "$breaker"
wait_window_gone "$break_title" "the close box did not close the Break a Key window"

xdotool windowfocus --sync "$window"
xdotool key alt+F4
wait_exit "Alt+F4 after a run closed with the close box"
