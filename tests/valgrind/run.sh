#!/usr/bin/env bash
# Runs the program under valgrind's memcheck on Qt's offscreen platform: its
# whole life (start-up, a short session, About shown and closed, a key set
# made and used, exit), then a shorter model-based session of the main
# window. Fails on any memory error and on any block definitely lost.
#   tests/valgrind/run.sh [build-folder]      default: build-valgrind
# Only noise of Qt and the system libraries may be suppressed, in qt.supp,
# never a frame of the program's own code.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${1:-build-valgrind}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DBUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target program_session model_test

export QT_QPA_PLATFORM=offscreen
# No session bus: nothing of the program needs one.
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
memcheck=(valgrind --tool=memcheck --error-exitcode=99 --leak-check=full
    --errors-for-leak-kinds=definite --show-leak-kinds=definite --num-callers=40
    --suppressions=tests/valgrind/qt.supp --gen-suppressions=all)

echo "== program session under memcheck"
"${memcheck[@]}" "$build/tests/program_session"
echo "== model-based session under memcheck"
MODEL_TEST_ACTIONS=${MODEL_TEST_ACTIONS:-2000} "${memcheck[@]}" "$build/tests/model_test"
