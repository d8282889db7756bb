#!/usr/bin/env bash
# Counts with callgrind the instructions of the program and of the bare Qt
# window (bench/startup/Bare_Window.cpp) from exec to the first time a
# painted window goes to the screen (QBackingStore::flush), on a private
# virtual X server in the environment of bench/startup.sh; prints both
# counts and their ratio. Unlike times, the counts hardly move with the
# machine's load. With KEEP_PROFILES=FOLDER, the two profiles stay there
# for callgrind_annotate.
#   bench/startup_instructions.sh [build-dir]
set -euo pipefail
self=$(realpath "$0")
cd "$(dirname "$self")/.."
dir=${1:-build}

if [[ -z ${STARTUP_DISPLAY:-} ]]; then
    command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }
    if [[ ! -f $dir/CMakeCache.txt ]]; then
        cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    fi
    cmake --build "$dir" --parallel "$(nproc)" --target rsa-encrypt-decrypt bare_window >/dev/null
    exec env STARTUP_DISPLAY=1 xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$self" "$dir"
fi

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime XDG_CONFIG_HOME=$runtime
export QT_QPA_PLATFORM=xcb
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
unset QT_ENABLE_HIGHDPI_SCALING QT_SCALE_FACTOR QT_FONT_DPI

# Runs a program under callgrind until the profile up to its first flush is
# written, then ends it; prints the instructions of that profile.
count() {
    local name=$1 program=$2 out=$runtime/$1.callgrind
    valgrind --tool=callgrind --callgrind-out-file="$out" \
        --dump-before='QBackingStore::flush*' "$program" >/dev/null 2>&1 &
    local pid=$!
    for _ in $(seq 1200); do
        [[ -s $out.1 ]] && break
        sleep 0.1
    done
    sleep 1 # the dump is written whole
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [[ -s $out.1 ]] || { echo "$name was never painted" >&2; exit 1; }
    if [[ -n ${KEEP_PROFILES:-} ]]; then
        cp "$out.1" "$KEEP_PROFILES/$name.callgrind"
    fi
    awk '/^summary:/ { print $2 }' "$out.1"
}

program=$(count program "$dir/rsa-encrypt-decrypt")
bare=$(count bare_window "$dir/bench/bare_window")
awk -v p="$program" -v b="$bare" 'BEGIN {
    printf "exec to first paint, program:        %7.1f million instructions\n", p / 1e6
    printf "exec to first paint, bare Qt window: %7.1f million instructions\n", b / 1e6
    printf "ratio: %.2f\n", p / b
}'
