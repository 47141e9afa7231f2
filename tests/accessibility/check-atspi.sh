#!/usr/bin/env bash
# Starts the editor under its own X server and D-Bus session with the accessibility bus, then
# checks through AT-SPI, as a screen reader sees it, what check-atspi.py expects.
# Usage: check-atspi.sh path/to/quirlpad
set -euo pipefail
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
# Xvfb picks a free display and writes its number; the display is used once it answers. It
# must not reset when a client leaves, or a connection made meanwhile fails.
number=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$number" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -f "$number"' EXIT
for _ in $(seq 300); do
    if [[ -s "$number" ]] && DISPLAY=:$(head -1 "$number") xdotool getmouselocation >/dev/null 2>&1
    then
        break
    fi
    sleep 0.1
done
export DISPLAY=:$(head -1 "$number")
unset QT_QPA_PLATFORM
dbus-run-session -- /usr/bin/python3 "$here/check-atspi.py" "$program"
