# What the end-to-end scripts share: a virtual X server around the script,
# failing with a message, waiting for windows, and the X clipboard.
# Sourced by a script as: source common.sh "$@" (the program is $1).
# E2E_SCREEN sets the screen's size (1024x768 unless given).

program=$(realpath "$1")

if [[ -z ${E2E_INSIDE_X:-} ]]; then
    # A session bus nobody listens on keeps Qt from starting one of its own.
    # Without -noreset the server resets each time its last client leaves,
    # and a program started in that moment cannot connect.
    export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
    # xvfb-run -a takes the first display without a lock file, so two scripts
    # started at the same moment could both take it; each starts its search
    # from a display of its own, from its process number.
    E2E_INSIDE_X=1 exec xvfb-run -a -n $((100 + $$ % 900)) \
        -s "-screen 0 ${E2E_SCREEN:-1024x768}x24 -noreset" "$0" "$@"
fi

# The program runs on this X server, whatever platform the caller's
# environment names (some set the offscreen one for their widget tests).
export QT_QPA_PLATFORM=xcb

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

for tool in xdotool xclip xprop; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done

main_title="Corvane's Simple RSA Encrypter/Decrypter V1.0"
about_title="About Corvane's RSA Encrypter/Decrypter Program V1.0"

# Waits (at most ten seconds) for a window with this exact title.
wait_window() {
    local title=$1 id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n1 || true)
        if [[ -n $id ]]; then
            echo "$id"
            return
        fi
        sleep 0.1
    done
    fail "no window titled '$title'"
}

# Waits (at most ten seconds) until the window with this id has the
# keyboard: a window shows before the program gives it the input focus, and
# keys sent in between would go elsewhere.
wait_keyboard() {
    local id=$1 what=$2
    for _ in $(seq 100); do
        [[ $(xdotool getwindowfocus 2>/dev/null) == "$id" ]] && return
        sleep 0.1
    done
    fail "$what does not have the keyboard"
}

# Waits for a window with this exact title, as wait_window does, and then
# until it has the keyboard.
wait_window_keyboard() {
    local title=$1 id
    id=$(wait_window "$title")
    wait_keyboard "$id" "the window '$title'"
    echo "$id"
}

# Puts text on the X clipboard; xclip stays behind to serve it until another
# program takes the clipboard over.
put_clipboard() {
    printf '%s' "$1" | xclip -selection clipboard
}

# Waits (at most five seconds) until the X clipboard holds the expected text.
expect_clipboard() {
    local expected=$1 what=$2 found=""
    for _ in $(seq 50); do
        found=$(xclip -o -selection clipboard 2>/dev/null || true)
        [[ $found == "$expected" ]] && break
        sleep 0.1
    done
    [[ $found == "$expected" ]] || fail "$what: the clipboard holds '$found', not '$expected'"
    echo "ok: $what"
}

# Pids that must not outlive the script: the program and any helper process.
background_pids=()
# One temporary folder for whatever the script makes (a home of its own,
# documents), removed as the script ends; the program keeps its settings (the
# zoom) in it, never in the user's own.
e2e_temporary=$(mktemp -d)
XDG_CONFIG_HOME=$e2e_temporary
export XDG_CONFIG_HOME
trap 'kill "${background_pids[@]}" 2>/dev/null || true; rm -rf "$e2e_temporary"' EXIT

# Starts the program and waits until its main window has the keyboard; sets
# pid and window.
start_program() {
    "$program" &
    pid=$!
    background_pids+=("$pid")
    window=$(wait_window "$main_title")
    xdotool windowfocus --sync "$window"
}

# Waits (at most ten seconds) for a file to exist and hold something; fails
# with Message if it does not.
wait_file() {
    for _ in $(seq 100); do
        [[ -s $1 ]] && return
        sleep 0.1
    done
    fail "$2"
}

# Saves the working of the window with this id by Ctrl+S under the name
# typed into the "Save Working" dialog, and waits until the file (its path
# given third) is written and the dialog gone.
save_working() {
    local from=$1 name=$2 path=$3 dialog
    xdotool windowfocus --sync "$from"
    xdotool key ctrl+s
    dialog=$(wait_window "Save Working")
    xdotool windowfocus --sync "$dialog"
    xdotool key --delay 50 ctrl+a
    xdotool type --delay 20 "$name"
    xdotool key Return
    wait_file "$path" "no $name saved"
    wait_window_gone "Save Working" "the file dialog stays open"
}

# Waits (at most five seconds) until no window with this exact title shows;
# fails with Message if one still does.
wait_window_gone() {
    local title=$1 message=$2
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "$message"
}

# Waits (at most ten seconds) for the program to end; checks its exit code.
wait_exit() {
    local route=$1
    for _ in $(seq 100); do
        if ! kill -0 "$pid" 2>/dev/null; then
            local code=0
            wait "$pid" || code=$?
            [[ $code -eq 0 ]] || fail "$route ended with exit code $code"
            echo "ok: $route ends the program with exit code 0"
            return
        fi
        sleep 0.1
    done
    fail "$route did not end the program"
}

# Clicks the middle of a control of the main window, given by the layout's
# left, top, width and height in the client area. Without a window manager
# the program's window is its client area under the menu bar, 368 pixels
# high, so the client area is found from the bottom.
click() {
    local HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$window" | grep '^HEIGHT=')"
    local client_top=$((HEIGHT - 368))
    xdotool mousemove --window "$window" --sync $(($1 + $3 / 2)) $((client_top + $2 + $4 / 2)) \
        click 1
}

# Starts a window manager (openbox) on the virtual X server and waits until
# it has taken the screen.
start_window_manager() {
    command -v openbox >/dev/null || fail "openbox is not installed"
    openbox --sm-disable --config-file /dev/null >/dev/null 2>&1 &
    background_pids+=($!)
    for _ in $(seq 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return
        sleep 0.1
    done
}

# A session bus of the script's own, with the accessibility bus launched on
# it, and the program told to speak to screen readers.
start_accessibility_bus() {
    local launcher=/usr/libexec/at-spi-bus-launcher bus_output
    [[ -x $launcher ]] || fail "at-spi-bus-launcher is not installed"
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "pyatspi is not installed"
    bus_output=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null)
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus_output")
    export DBUS_SESSION_BUS_ADDRESS
    background_pids+=("$(sed -n 2p <<<"$bus_output")")
    "$launcher" --launch-immediately &
    background_pids+=($!)
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# Sets X, Y, WIDTH and HEIGHT of a window's client area on the screen
# (xdotool counts a framed window's place from its frame twice over).
client_geometry() {
    local info
    info=$(xwininfo -id "$1")
    X=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
    Y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
    WIDTH=$(sed -n 's/^ *Width: *//p' <<<"$info")
    HEIGHT=$(sed -n 's/^ *Height: *//p' <<<"$info")
}

# Fails unless the window, with the frame the window manager put round it,
# lies within the 1024x768 screen.
expect_frame_on_screen() {
    local id=$1 what=$2 extents left right top bottom
    for _ in $(seq 50); do
        extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p')
        [[ -n $extents ]] && break
        sleep 0.1
    done
    [[ -n $extents ]] || fail "$what has no frame"
    IFS=', ' read -r left right top bottom <<<"$extents"
    # The window manager places the frame a moment after it made it.
    for _ in $(seq 50); do
        client_geometry "$id"
        ((X - left >= 0 && Y - top >= 0 && X + WIDTH + right <= 1024 &&
            Y + HEIGHT + bottom <= 768)) && break
        sleep 0.1
    done
    ((X - left >= 0 && Y - top >= 0 && X + WIDTH + right <= 1024 && Y + HEIGHT + bottom <= 768)) ||
        fail "$what (${WIDTH}x${HEIGHT} at $X,$Y, frame $extents) leaves the 1024x768 screen"
}
