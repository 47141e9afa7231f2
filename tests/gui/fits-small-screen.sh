#!/usr/bin/env bash
# Starts the editor on a 640x480 X server with a window manager that frames its windows, and
# checks that the whole main window, frame and status bar included, lies on the screen.
# Usage: fits-small-screen.sh path/to/quirlpad
set -euo pipefail
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
source "$here/../../scripts/own-x-server.sh"
trap 'kill $(jobs -p) ${own_x_server:-} 2>/dev/null || true' EXIT
start_own_x_server 640x480
openbox >/dev/null 2>&1 &
timeout 20 bash -c 'until xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; do sleep 0.1; done'
QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 &
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quirlpad$' | head -1)

# The client area, and the frame the window manager says it adds around it.
on_screen() {
    local x y width height left right top bottom
    read -r x y width height < <(xwininfo -id "$window" | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x, y, w, h }')
    read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS |
        sed -n 's/.*= *\([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\).*/\1 \2 \3 \4/p')
    [[ -n "${bottom:-}" ]] || return 1
    frame="$((x - left)),$((y - top)) $((width + left + right))x$((height + top + bottom))"
    ((x - left >= 0 && y - top >= 0 && x + width + right <= 640 && y + height + bottom <= 480))
}
for _ in $(seq 50); do
    on_screen && { echo "the frame lies on the screen: $frame"; exit 0; }
    sleep 0.1
done
echo "the main window reaches past a 640x480 screen: frame ${frame:-unknown}" >&2
exit 1
