#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and runs each in turn.
#   fuzz/run.sh [seconds] [target...]   each target for seconds (default 60);
#                                       targets: text_rules power_mod bitmap key_set
#                                       text_coding break_key sign_verify
#                                       exercises attacks
#                                       (default all)
# Exits non-zero as soon as a target finds a crash, a sanitizer report or a
# wrong result; the input that shows it is saved in build-fuzz/artifacts/.
# FUZZ_BUILD_DIR chooses another build folder.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 [seconds] [target...]" >&2
    exit 2
fi
targets=("$@")
if ((${#targets[@]} == 0)); then
    targets=(text_rules power_mod bitmap key_set text_coding break_key sign_verify exercises
        attacks)
fi

build=${FUZZ_BUILD_DIR:-build-fuzz}
options=(-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [[ -n ${CI:-} ]]; then
    options+=(-DWARNINGS_AS_ERRORS=ON)
fi
cmake -S fuzz -B "$build" "${options[@]}" >/dev/null
cmake --build "$build" --parallel "$(nproc)"

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for target in "${targets[@]}"; do
    # New inputs go to the build folder; the seeds in the repository are
    # only read, and run first, so earlier findings stay fixed.
    corpus=$build/corpus/$target
    mkdir -p "$corpus" "$build/artifacts"
    seeds=("fuzz/corpus/$target")
    if [[ $target == bitmap ]]; then
        # Every picture the program carries is a seed too.
        seeds+=(glyphs/bitmaps pictures)
    fi
    echo "== $target for $seconds s"
    "$build/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$target-" "$corpus" "${seeds[@]}"
done
