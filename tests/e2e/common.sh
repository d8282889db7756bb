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
    E2E_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 ${E2E_SCREEN:-1024x768}x24 -noreset" "$0" "$@"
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
