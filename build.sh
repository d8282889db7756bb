#!/usr/bin/env bash
# Sets up what the program needs on Debian, builds it, and runs it or its tests.
#   ./build.sh run        build and start the program
#   ./build.sh test       build and run every test
#   ./build.sh sanitize   the same tests built with AddressSanitizer and UBSan
set -euo pipefail
cd "$(dirname "$0")"

# What building and running the program needs: the compiler and build tools,
# Qt's development files (whose OpenGL part wants libgl-dev), OpenSSL's for
# SHA-256, the font that stands in for the layouts' Arial, and Qt's X11
# platform plugin.
PROGRAM_PACKAGES=(
    cmake make g++ pkg-config
    qt6-base-dev libgl-dev libssl-dev
    fonts-liberation2 qt6-qpa-plugins
)
# What only the tests, the fuzz targets, the memory check, the package check
# and the benchmarks need.
TEST_PACKAGES=(
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev valgrind
    xvfb xauth xclip x11-utils xdotool dbus openbox
    at-spi2-core python3-pyatspi
    libxcb1-dev libxcb-damage0-dev
    dpkg-dev file desktop-file-utils appstream lintian
    poppler-utils locales
    clang-format clang-tidy
)

# Installs those of the named packages that are missing.
install_missing() {
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    if ((${#missing[@]} == 0)); then
        return
    fi
    local sudo=()
    if [[ $(id -u) -ne 0 ]]; then
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Configures once and then rebuilds only what changed; BUILD_TARGET limits
# the build to one target, JOBS the compilers and tests run at once (all
# processors unless set).
build() {
    local dir=$1
    shift
    local options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "$@")
    if [[ -n ${CI:-} ]]; then
        options+=(-DWARNINGS_AS_ERRORS=ON)
    fi
    cmake -S . -B "$dir" "${options[@]}" >/dev/null
    cmake --build "$dir" --parallel "${JOBS:-$(nproc)}" ${BUILD_TARGET:+--target "$BUILD_TARGET"}
}

run_tests() {
    local dir=$1
    (cd "$dir" && ctest --output-on-failure --timeout 600 ${JOBS:+--parallel "$JOBS"})
}

case ${1:-} in
run)
    install_missing "${PROGRAM_PACKAGES[@]}"
    # Starting the program needs only the program itself.
    BUILD_TARGET=rsa-encrypt-decrypt build build
    if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
        echo "No display found: run the program under a virtual X server, e.g. xvfb-run -a ./build/rsa-encrypt-decrypt" >&2
        exit 1
    fi
    exec ./build/rsa-encrypt-decrypt
    ;;
test)
    install_missing "${PROGRAM_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    build build -DBUILD_TESTING=ON -DBUILD_BENCHMARKS=ON
    run_tests build
    ;;
sanitize)
    install_missing "${PROGRAM_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    build build-sanitize -DSANITIZE=ON -DBUILD_TESTING=ON -DBUILD_BENCHMARKS=OFF
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:halt_on_error=1
    export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    run_tests build-sanitize
    ;;
*)
    echo "usage: $0 run|test|sanitize" >&2
    exit 2
    ;;
esac
