#!/usr/bin/env bash
# Starts the real program on a virtual X server with a temporary home and
# prints the Exercises window's worksheet through Qt's real print dialog:
# "Print..." and Ctrl+P open "Print Working", Escape there prints nothing,
# and printing to a PDF file through it writes the pages of the worksheet
# saved as a PDF by Ctrl+S (the title, the name line, the six exercises, and
# "Answers" at the top of page 2). No printer of the machine is ever asked:
# the dialog sees no print server. Every wait is bounded.
set -euo pipefail
source "$(dirname "$0")/common.sh" "$@"

for tool in pdftotext pdfinfo; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done

home=$(mktemp -d -p "$e2e_temporary")
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share
mkdir -p "$home/Documents"
# The print dialog offers printing to a file only.
export CUPS_SERVER=$home/no-print-server

exercises_title="Exercises"
print_title="Print Working"
saved=$home/Documents/sheet.pdf
# The print dialog proposes a file in the folder the program runs in.
cd "$home"

# Waits (at most ten seconds) until File is a whole PDF: it appears before
# its last page is written.
wait_pdf() {
    for _ in $(seq 100); do
        [[ -s $1 ]] && pdfinfo "$1" >/dev/null 2>&1 && return
        sleep 0.1
    done
    fail "$2"
}

# The text of page $2 of PDF $1, a line each, its spaces folded, without the
# line that says when it was written.
page_text() {
    pdftotext -f "$2" -l "$2" "$1" - | tr -s ' ' | sed '/^$/d' |
        grep -vE '^[0-9]{4}-[0-9]{2}-[0-9]{2}[T ][0-9]{2}:[0-9]{2}' || true
}

start_program
xdotool key ctrl+e
exercises=$(wait_window_keyboard "$exercises_title")
# The set field has the keyboard when the window opens.
xdotool key --delay 20 ctrl+a
xdotool type --delay 20 "12345"

# The worksheet saved as a PDF, to compare the print with.
save_working "$exercises" "sheet.pdf" "$saved"
wait_pdf "$saved" "the worksheet saved is no whole PDF"

# "Print..." pressed from the keyboard: the set field, which has it again
# after the save, is thirteen Tabs before it, past New Set, the size chosen,
# the six answers, Check Answers, Show Answers, the working and Save....
# Escape in the print dialog prints nothing.
xdotool windowfocus --sync "$exercises"
xdotool key --delay 20 Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab space
dialog=$(wait_window "$print_title")
xdotool windowfocus --sync "$dialog"
xdotool key Escape
wait_window_gone "$print_title" "Escape did not close the print dialog"
[[ -z $(find "$home" -maxdepth 1 -name '*.pdf') ]] || fail "a cancelled print wrote a file"
echo "ok: Print... opens the print dialog, and Escape there prints nothing"

# Ctrl+P, then the printer's name (Alt+N), the last of its list, and Return
# prints, to the file that the dialog proposes in the folder the program
# runs in (a name typed there would meet the dialog's completer, whose list
# takes Return for itself when it shows in time).
xdotool windowfocus --sync "$exercises"
xdotool key ctrl+p
dialog=$(wait_window "$print_title")
xdotool windowfocus --sync "$dialog"
xdotool key --delay 50 alt+n End Return
wait_window_gone "$print_title" "the print dialog stays open"
for _ in $(seq 100); do
    printed=$(find "$home" -maxdepth 1 -name '*.pdf' | head -n1)
    [[ -n $printed ]] && break
    sleep 0.1
done
[[ -n $printed ]] || fail "printing to a file wrote no PDF"
wait_pdf "$printed" "printing to a file wrote no whole PDF"

pages=$(pdfinfo "$printed" | sed -n 's/^Pages: *//p')
((pages >= 2)) || fail "the print has $pages pages"
[[ $pages == $(pdfinfo "$saved" | sed -n 's/^Pages: *//p') ]] ||
    fail "the print has $pages pages, the saved worksheet others"
first=$(page_text "$printed" 1)
[[ $(head -n1 <<<"$first") == "RSA Exercises" ]] || fail "page 1 starts with: $(head -n1 <<<"$first")"
grep -qx 'Set 12345, small numbers' <<<"$first" || fail "page 1 does not name the set: $first"
grep -qx 'Name: _* Date: _*' <<<"$first" || fail "page 1 has no name line: $first"
[[ $(grep -cE '^[1-6]\. ' <<<"$first") == 6 ]] || fail "page 1 does not hold six exercises: $first"
grep -qx '1\. Compute [0-9]*^[0-9]* mod [0-9]*\.' <<<"$first" ||
    fail "the first exercise is not in its form: $first"
[[ $(page_text "$printed" 2 | head -n1) == "Answers" ]] || fail "page 2 does not start with Answers"
for page in $(seq "$pages"); do
    [[ $(page_text "$printed" "$page") == "$(page_text "$saved" "$page")" ]] ||
        fail "page $page of the print is not that of the saved worksheet"
done
echo "ok: printing to a PDF file writes the worksheet's pages"

xdotool windowfocus --sync "$window"
xdotool key alt+F4
wait_exit "Alt+F4"
