#!/usr/bin/env bash
# Types into the real window under a window manager, kills the editor with SIGKILL, starts it again and checks through
# AT-SPI that Yes to the question gives every byte back; after Ctrl+Q, the next start asks
# nothing. Its own X server, D-Bus session and state folder.
# Usage: survives-a-kill.sh path/to/quirlpad
set -euo pipefail
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
state=$(mktemp -d)
source "$here/../../scripts/own-x-server.sh"
trap 'kill $(jobs -p) ${own_x_server:-} 2>/dev/null || true; rm -rf "$state"' EXIT
start_own_x_server
# A window manager gives the focus back to the window when the question closes, as a desktop does.
openbox >/dev/null 2>&1 &
unset QT_QPA_PLATFORM
XDG_STATE_HOME=$state dbus-run-session -- /usr/bin/python3 "$here/survives-a-kill.py" "$program"
