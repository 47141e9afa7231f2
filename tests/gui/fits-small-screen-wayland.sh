#!/usr/bin/env bash
# Starts the editor under a 640x480 Wayland compositor with a panel (Weston, headless), and
# checks, in the compositor's own scene graph, that the whole main window, decorations and status
# bar included, lies on the screen.
# Usage: fits-small-screen-wayland.sh path/to/quirlpad
set -euo pipefail
program=$(realpath "$1")
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR HOME="$XDG_RUNTIME_DIR" WAYLAND_DISPLAY=quirlpad-test
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$XDG_RUNTIME_DIR"' EXIT
weston --backend=headless-backend.so --width=640 --height=480 --use-pixman --debug \
    --socket="$WAYLAND_DISPLAY" --idle-time=0 >"$XDG_RUNTIME_DIR/weston.log" 2>&1 &
timeout 20 bash -c 'until [[ -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]]; do sleep 0.1; done'
QT_QPA_PLATFORM=wayland "$program" >/dev/null 2>&1 &

# The window's place and size as "x y right bottom", once the compositor shows it.
window_view() {
    timeout 5 weston-debug scene-graph 2>/dev/null | awk '
        /top-level window .Quirlpad. of quirlpad/ { found = 1; next }
        found && /position:/ { gsub(/[(),>-]/, " "); print $2, $3, $4, $5; exit }'
}
for _ in $(seq 100); do
    read -r x y right bottom < <(window_view) || true
    if [[ -n "${bottom:-}" ]]; then
        # The first place may come before the window is maximized; the last one counts.
        sleep 1
        read -r x y right bottom < <(window_view)
        frame="($x, $y) to ($right, $bottom)"
        ((x >= 0 && y >= 0 && right <= 640 && bottom <= 480)) &&
            { echo "the window lies on the screen: $frame"; exit 0; }
        echo "the main window reaches past a 640x480 screen: $frame" >&2
        exit 1
    fi
    sleep 0.1
done
echo "the main window never showed" >&2
exit 1
