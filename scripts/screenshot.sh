#!/usr/bin/env bash
# Makes docs/screenshot.png: the editor under a virtual X server with some text typed and
# rotated; with "dark", as a GTK desktop with a dark theme shows it (docs/screenshot-dark.png).
# Usage: scripts/screenshot.sh [build-dir] [output.png] [light|dark]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh screenshots
build=${1:-build/release}
output=${2:-docs/screenshot.png}
if [[ ${3:-light} == dark ]]; then
    export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
fi
source scripts/own-x-server.sh
start_own_x_server "${SCREEN_SIZE:-1000x700}"
trap 'kill ${app:-} ${own_x_server:-} 2>/dev/null || true' EXIT
export QT_QPA_PLATFORM=xcb
"$build/src/app/quirlpad" >/dev/null 2>&1 &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quirlpad$' | head -1)
xdotool windowfocus --sync "$window"
sleep 0.5
xdotool type --delay 5 "Why did the chicken cross the road?"
xdotool key Return
xdotool type --delay 5 "Gb trg gb gur bgure fvqr!"
xdotool key Return Return
xdotool type --delay 5 "Meet me at 7:30 in room 1024."
xdotool key ctrl+r
sleep 0.5
import -window "$window" "$output"
echo "wrote $output"
