#!/usr/bin/env bash
# Builds the program, the bare Qt window and the probe, then measures their
# start-up on a private virtual X server: 2 warm-up rounds and 15 counted
# rounds, interleaved; prints every round, the medians and the ratios.
#   bench/startup.sh [build-dir] [--rounds N] [--warm-up N]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build
if [[ $# -gt 0 && $1 != -* ]]; then
    dir=$1
    shift
fi

if [[ ! -f $dir/CMakeCache.txt ]]; then
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$dir" --parallel "$(nproc)" --target rsa-encrypt-decrypt bare_window startup_probe \
    >/dev/null

# Both programs see the same environment: the xcb platform, a runtime folder
# and settings of their own (so the program starts at 100 percent), and a
# session bus address where none listens, so that neither starts a bus of
# its own.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime
export XDG_CONFIG_HOME=$runtime
export QT_QPA_PLATFORM=xcb
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
unset QT_ENABLE_HIGHDPI_SCALING QT_SCALE_FACTOR QT_FONT_DPI
# Other work on a shared machine disturbs the figures less at the highest
# priority, which only root may take.
if [[ $(id -u) -eq 0 ]]; then
    renice -n -20 $$ >/dev/null
fi
xvfb-run -a -s "-screen 0 1024x768x24 -noreset" \
    "$dir/bench/startup_probe" "$@" \
    "program=$dir/rsa-encrypt-decrypt" "bare-window=$dir/bench/bare_window"
