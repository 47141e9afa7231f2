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

# Xvfb picks a free display and writes its number once it accepts connections.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null || true; cleanup' EXIT
for _ in $(seq 300); do
    [[ -s "$work/display" ]] && break
    sleep 0.1
done
display=:$(head -1 "$work/display")
# The program runs on this X server whatever platform the caller's environment names.
DISPLAY=$display QT_QPA_PLATFORM=xcb /usr/bin/quirlpad >/dev/null 2>&1 &
app_pid=$!
DISPLAY=$display timeout 30 xdotool search --sync --name '^Quirlpad$' >/dev/null
echo "window found"
