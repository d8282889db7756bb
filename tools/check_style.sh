#!/usr/bin/env bash
# Holds the sources to the house style: every tracked C++ file exactly as
# clang-format writes it, and the program's sources free of what .clang-tidy
# checks for. Takes the build folder whose compile_commands.json clang-tidy
# reads (./build.sh test writes one).
#   tools/check_style.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

mapfile -d '' sources < <(git ls-files -z -- '*.cpp' '*.h')
clang-format --dry-run --Werror "${sources[@]}"
echo "ok: ${#sources[@]} C++ files as clang-format writes them"

[[ -f $build/compile_commands.json ]] || {
    echo "no $build/compile_commands.json: run ./build.sh test first" >&2
    exit 1
}
# The program's own folders; tests and benchmarks lean on GoogleTest's macros.
folders='about|app|arithmetic|break_key|glyphs|key_set|main_window|sign_verify|text_messages|vcl|window_values|working|window_kit|handout|attacks|exercises'
run-clang-tidy -p "$build" -quiet -j "$(nproc)" "$PWD/($folders)/[^/]+\.cpp$" >"$build/clang-tidy.log" 2>&1 || {
    grep -E 'warning:|error:' "$build/clang-tidy.log" >&2 || cat "$build/clang-tidy.log" >&2
    exit 1
}
echo "ok: clang-tidy finds nothing in the program's sources"
