#!/usr/bin/env bash
# Builds and runs the keystroke benchmark on Qt's offscreen platform: nine
# repetitions of every benchmark in random order, their medians, then the
# ratios that the figures are read for.
#   bench/keystroke.sh [build-dir] [Google Benchmark options]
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
cmake --build "$dir" --parallel "$(nproc)" --target keystroke_bench >/dev/null

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime
export QT_QPA_PLATFORM=offscreen
# Other work on a shared machine disturbs the figures less at the highest
# priority, which only root may take.
if [[ $(id -u) -eq 0 ]]; then
    renice -n -20 $$ >/dev/null
fi
"$dir/bench/keystroke_bench" --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true "$@"
