#!/usr/bin/env bash
# Starts the editor under its own X server and D-Bus session with the accessibility bus, then
# checks through AT-SPI, as a screen reader sees it, what check-atspi.py expects.
# Usage: check-atspi.sh path/to/quirlpad
set -euo pipefail
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
source "$here/../../scripts/own-x-server.sh"
trap 'kill ${own_x_server:-} 2>/dev/null || true' EXIT
start_own_x_server
unset QT_QPA_PLATFORM
dbus-run-session -- /usr/bin/python3 "$here/check-atspi.py" "$program"
