#!/usr/bin/env bash
# Builds the Debian package, installs it with apt, starts the installed program under Xvfb,
# waits for its window titled "Quirlpad", then removes the package again.
set -euo pipefail
build=$1
[[ $(id -u) -eq 0 ]] || { echo "needs root to install a package; skipped" >&2; exit 77; }
if dpkg-query -W -f='${Status}' quirlpad 2>/dev/null | grep -q "install ok installed"; then
    echo "a quirlpad package is installed already; skipped so as not to remove it" >&2
    exit 77
fi
work=$(mktemp -d)
app_pid=""
cleanup() {
    [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
    DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq quirlpad >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null)
package=$(ls "$work"/quirlpad_*.deb)
dpkg-deb --field "$package" Depends | grep -q libqt6widgets6 || { echo "no Qt in Depends" >&2; exit 1; }
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$package" >/dev/null

source "$(dirname "$(realpath "$0")")/../../scripts/own-x-server.sh"
start_own_x_server
trap 'kill ${own_x_server:-} 2>/dev/null || true; cleanup' EXIT
# The program runs on this X server whatever platform the caller's environment names.
QT_QPA_PLATFORM=xcb /usr/bin/quirlpad >/dev/null 2>&1 &
app_pid=$!
timeout 30 xdotool search --sync --name '^Quirlpad$' >/dev/null
echo "window found"
