#!/usr/bin/env bash
# Builds the Debian package and checks it as a user would meet it: what
# `cmake --install` and the package put on the system (and nothing else), the
# desktop entry and AppStream metadata valid, the dependencies, then
# `apt-get install ./file.deb`, the installed program started on a virtual X
# server until its window shows and closed again, and the package removed.
# It installs and removes a system package, so it is not part of the test
# suite: .ci/run calls it.
#   packaging/test_deb.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."

package=rsa-encrypt-decrypt
app_id=org.corvane.rsa_encrypt_decrypt
main_title="Corvane's Simple RSA Encrypter/Decrypter V1.0"
app_title="Corvane's RSA Encrypter/Decrypter Program"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

sudo=()
if [[ $(id -u) -ne 0 ]]; then
    sudo=(sudo)
fi

# Inside the virtual X server: start the installed program from the path the
# desktop entry names, wait for its window, check it, close it.
if [[ ${1:-} == --inside-x ]]; then
    export QT_QPA_PLATFORM=xcb
    program=$(command -v "$package") || fail "$package is not on the PATH"
    [[ $program == /usr/bin/$package ]] || fail "$package runs from $program"
    "$program" &
    pid=$!
    # Whatever fails, the program does not outlive the check.
    trap 'kill "$pid" 2>/dev/null || true' EXIT
    window=""
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --name "^${main_title}\$" 2>/dev/null | head -n1 || true)
        [[ -n $window ]] && break
        kill -0 "$pid" 2>/dev/null || fail "the installed program ended before its window showed"
        sleep 0.1
    done
    [[ -n $window ]] || fail "no window titled '$main_title'"
    class=$(xprop -id "$window" WM_CLASS)
    [[ $class == *"\"$app_title\""* ]] || fail "window class is $class"
    xprop -id "$window" _NET_WM_ICON | grep -q "^_NET_WM_ICON(CARDINAL) = " ||
        fail "the window has no icon"
    echo "ok: the installed program shows its window ($class)"
    xdotool windowfocus --sync "$window"
    xdotool key alt+F4
    for _ in $(seq 100); do
        if ! kill -0 "$pid" 2>/dev/null; then
            code=0
            wait "$pid" || code=$?
            [[ $code -eq 0 ]] || fail "the installed program ended with exit code $code"
            echo "ok: Alt+F4 closes it with exit code 0"
            exit 0
        fi
        sleep 0.1
    done
    kill "$pid"
    fail "Alt+F4 did not end the installed program"
fi

dir=${1:-build-pkg}
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF)
if [[ -n ${CI:-} ]]; then
    options+=(-DWARNINGS_AS_ERRORS=ON)
fi
cmake -S . -B "$dir" "${options[@]}" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
rm -f "$dir"/*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
debs=("$dir"/"$package"_*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "cpack made no single package"
deb=$(realpath "${debs[0]}")

scratch=$(mktemp -d)
installed=false
cleanup() {
    if $installed; then
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y "$package" \
            >/dev/null 2>&1 || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

# The files a user gets, by cmake --install and in the package alike.
expected="bin/$package
share/applications/$app_id.desktop
share/doc/$package/changelog.Debian.gz
share/doc/$package/copyright
share/icons/hicolor/16x16/apps/$app_id.png
share/icons/hicolor/32x32/apps/$app_id.png
share/icons/hicolor/48x48/apps/$app_id.png
share/man/man1/$package.1.gz
share/metainfo/$app_id.metainfo.xml"

cmake --install "$dir" --prefix "$scratch/prefix" >/dev/null
listed=$(cd "$scratch/prefix" && find . -mindepth 1 \( -type f -o -type l \) | sed 's|^\./||' | sort)
[[ $listed == "$expected" ]] || fail "cmake --install put there: $listed"
echo "ok: cmake --install puts the program, desktop entry, icons, metainfo, manual page, changelog and terms, nothing else"

listed=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | sort)
[[ $listed == "$expected" ]] || fail "the package holds: $listed"
dpkg-deb -x "$deb" "$scratch/root"
for size in 16 32 48; do
    cmp -s "pictures/icon-$size.png" "$scratch/root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png" ||
        fail "the ${size}-pixel icon is not pictures/icon-$size.png"
done
desktop-file-validate "$scratch/root/usr/share/applications/$app_id.desktop"
grep -qx "Name=$app_title" "$scratch/root/usr/share/applications/$app_id.desktop" ||
    fail "the desktop entry is not named $app_title"
grep -qx "StartupWMClass=$app_title" "$scratch/root/usr/share/applications/$app_id.desktop" ||
    fail "the desktop entry does not name the window class"
appstreamcli validate --no-net --pedantic "$scratch/root/usr/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
    fail "appstreamcli does not accept the metainfo"
echo "ok: the package holds the same files; desktop entry and metainfo validate"

# Everything the program cannot start without, also on a system that installs
# no recommended packages: Qt's X11 platform plugin is only recommended by the
# Qt libraries; libcrypto, for SHA-256, comes in libssl3.
depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-liberation2 qt6-qpa-plugins libqt6widgets6 libqt6gui6 libqt6core6 libssl3 \
    libc6; do
    pattern=", ${needed}[ ,]"
    [[ ", $depends," =~ $pattern ]] || fail "the package does not depend on $needed: $depends"
done
echo "ok: depends on $depends"

# Debian's package checker finds no error and no warning. Should a tag ever
# have to be accepted, it is filtered out here, with the reason.
command -v lintian >/dev/null || fail "lintian is not installed"
lintian_out=$(lintian --tag-display-limit 0 --display-level ">=warning" "$deb" 2>&1) || true
unexpected=$(grep -E '^[EW]: ' <<<"$lintian_out" || true)
[[ -z $unexpected ]] || fail "lintian reports: $unexpected"
echo "ok: lintian finds no error or warning"

installed=true
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$deb" \
    >"$scratch/apt.log" 2>&1 || {
    cat "$scratch/apt.log" >&2
    fail "apt-get install $deb failed"
}
dpkg-query -W -f='${Status}' "$package" | grep -q "install ok installed" ||
    fail "$package is not installed after apt-get install"
echo "ok: apt-get install ./$(basename "$deb")"

# A session bus nobody listens on keeps Qt from starting one of its own.
DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent \
    xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$PWD/packaging/test_deb.sh" --inside-x

"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y "$package" >/dev/null
installed=false
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    fail "$package is still installed"
fi
[[ ! -e /usr/bin/$package && ! -e /usr/share/applications/$app_id.desktop ]] ||
    fail "removing the package left its files behind"
echo "ok: the package is removed again"
