#!/usr/bin/env bash
# Starts the real program on a virtual X server with a temporary home and
# saves the Working window's working through Qt's real file dialog: a click
# on "Save..." opens "Save Working" in the documents folder, a typed name
# ending in .pdf gives a PDF whose text holds the working; Ctrl+S in the
# Working window proposes working.txt in the folder used last, and Return
# saves the text file; a name in a missing folder fails with a message box
# titled "Save Working", after which the window still shows its working; a
# path under /proc typed letter by letter, so that the dialog lists /proc's
# files as it is typed (as root too, where reading /proc/kmsg would block),
# fails with "Could not save /proc/handout.txt: REASON."; and the folder
# saved to last is where the dialog opens after a restart. Every wait is
# bounded: a program that hangs fails the test.
set -euo pipefail
source "$(dirname "$0")/common.sh" "$@"

for tool in pdftotext; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done

# The user's home, documents and settings are temporary folders.
home=$(mktemp -d -p "$e2e_temporary")
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share
documents=$home/Documents
mkdir -p "$documents"

dialog_title="Save Working"
working_line="First coded message: 65^17 mod 3233 = 2790"

# The visible windows with this exact title, one id a line.
windows_titled() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true
}

# Fails unless the Working window still shows, saying whether the program
# is still running.
expect_working_window() {
    [[ -n $(windows_titled "Working") ]] && return
    kill -0 "$pid" 2>/dev/null || fail "the program ended while the Working window was open"
    fail "the Working window went away; open windows: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' ',')"
}

# Opens the dialog by Ctrl+S in the Working window; sets dialog.
open_dialog() {
    wait_window_gone "$dialog_title" "the file dialog stays open"
    xdotool windowfocus --sync "$view"
    xdotool key ctrl+s
    dialog=$(wait_window "$dialog_title")
    xdotool windowfocus --sync "$dialog"
}

# Waits (at most ten seconds) for the message box that follows the dialog;
# sets message.
wait_message() {
    message=""
    for _ in $(seq 100); do
        message=$(windows_titled "$dialog_title" | grep -vx "$dialog" | head -n1 || true)
        [[ -n $message ]] && return
        sleep 0.1
    done
    fail "$1"
}

# Starts the program, encodes 65 with 17, 3233 and opens the Working window
# by F2; sets view.
start_with_working() {
    start_program
    xdotool type --delay 20 "65"
    xdotool key --delay 20 Tab Tab Tab # Paste, Paste, then the key-pair field
    xdotool type --delay 20 "17, 3233"
    xdotool key --delay 20 Tab space   # the first Encode / Decode button
    xdotool key F2
    view=$(wait_window "Working")
    [[ $(xdotool getwindowfocus) == "$window" ]] || fail "the Working window took the keyboard"
}

start_with_working

# The mouse on "Save...", at the Working window's bottom left.
eval "$(xdotool getwindowgeometry --shell "$view")"
xdotool mousemove --window "$view" --sync 48 $((HEIGHT - 24)) click 1
dialog=$(wait_window "$dialog_title")
xdotool windowfocus --sync "$dialog"
xdotool key --delay 50 ctrl+a
xdotool type --delay 20 "handout.pdf"
xdotool key Return
wait_file "$documents/handout.pdf" "no handout.pdf in the documents folder"
[[ $(head -c 5 "$documents/handout.pdf") == "%PDF-" ]] || fail "handout.pdf is not a PDF"
pdftotext -layout "$documents/handout.pdf" - | tr -s ' ' | grep -qF "$working_line" ||
    fail "the PDF's text does not hold '$working_line'"
echo "ok: Save... opens the dialog in the documents folder and a name ending in .pdf saves a PDF"

# Ctrl+S in the Working window; the proposed name, in the folder used last.
open_dialog
xdotool key Return
wait_file "$documents/working.txt" "Ctrl+S and Return did not save working.txt in the folder used last"
mapfile -t lines <"$documents/working.txt"
[[ ${lines[0]} == "Working" ]] || fail "the text file starts with '${lines[0]}'"
[[ ${lines[1]} =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}$ ]] ||
    fail "the second line '${lines[1]}' is not the moment of saving"
[[ -z ${lines[2]} && ${lines[3]} == "$working_line" ]] ||
    fail "the working does not follow an empty line: '${lines[2]}', '${lines[3]}'"
echo "ok: Ctrl+S proposes working.txt and saves the text file"

# A name in a folder that does not exist: the dialog closes and a message
# box of the same title says why.
open_dialog
xdotool key --delay 50 ctrl+a
xdotool type --delay 20 "missing-folder/handout.txt"
xdotool key Return
wait_message "no message box after a save into a missing folder"
xdotool windowfocus --sync "$message"
xdotool key Return
wait_window_gone "$dialog_title" "the message box stays open"
expect_working_window
[[ ! -e $documents/missing-folder ]] || fail "the missing folder appeared"
echo "ok: a save into a missing folder ends in a message box and the Working window stays"

# A path under /proc, typed: the dialog lists the folder's files while the
# rest is typed, and the save fails as any other, with a message box (whose
# text the widget tests read).
open_dialog
xdotool key --delay 50 ctrl+a
xdotool type --delay 50 "/proc/handout.txt"
xdotool key Return
wait_message "no message box after a save under /proc: the program hangs"
[[ ! -e /proc/handout.txt ]] || fail "/proc/handout.txt was written"
xdotool windowfocus --sync "$message"
xdotool key Return
wait_window_gone "$dialog_title" "the message box stays open"
expect_working_window
echo "ok: a path under /proc typed into the dialog ends in a message box and the Working window stays"

# The folder saved to last is kept in the settings: after a restart the
# dialog opens there, and Return saves the proposed name in it.
handouts=$home/handouts
mkdir -p "$handouts"
open_dialog
xdotool key --delay 50 ctrl+a
xdotool type --delay 20 "$handouts/first.txt"
xdotool key Return
wait_file "$handouts/first.txt" "no first.txt in the folder typed"
wait_window_gone "$dialog_title" "the file dialog stays open"
xdotool windowfocus --sync "$window"
xdotool key alt+F4
wait_exit "Alt+F4 after saving"
grep -qF "$handouts" "$XDG_CONFIG_HOME/corvane/rsa-encrypt-decrypt.conf" ||
    fail "the settings do not keep the folder saved to last"
start_with_working
open_dialog
xdotool key Return
wait_file "$handouts/working.txt" "after a restart, the dialog did not open in the folder saved to last"
[[ $(head -n1 "$handouts/working.txt") == "Working" ]] ||
    fail "working.txt in the folder saved to last is not the working"
echo "ok: after a restart the dialog opens in the folder saved to last"
