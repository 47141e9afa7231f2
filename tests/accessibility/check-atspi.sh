#!/usr/bin/env bash
# Starts the editor under its own X server and D-Bus session with the accessibility bus, then
# checks through AT-SPI, as a screen reader sees it, what check-atspi.py expects.
# Usage: check-atspi.sh path/to/quirlpad
set -euo pipefail
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
display=:$((300 + RANDOM % 200))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    [[ -e /tmp/.X11-unix/X${display#:} ]] && break
    sleep 0.1
done
export DISPLAY=$display
unset QT_QPA_PLATFORM
exec dbus-run-session -- /usr/bin/python3 "$here/check-atspi.py" "$program"
