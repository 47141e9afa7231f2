#!/usr/bin/env bash
# Checks a text past 2 GiB the way a user meets it, in the real window under Xvfb: Open through
# the dialog (a screenshot while the progress shows), Ctrl+End, a click on a line near the end,
# typing there, Save through the dialog; then shows where the typed word landed in the saved
# file. Screenshots go to the output folder.
# Usage: bench/huge-file-in-window.sh [build-dir] [output-folder]
set -euo pipefail
program=$(realpath "${1:-build/release}")/src/app/quirlpad
out=${2:-/var/tmp/quirlpad-huge}
mkdir -p "$out"
file=$out/huge.txt saved=$out/huge-saved.txt
if [[ ! -f $file ]]; then
    /usr/bin/python3 - "$file" <<'PY'
import sys
line = 'abcdefghijklmnopqrstuvwxyz0123456789 lorem ipsum dolor sit amet\n'
with open(sys.argv[1], 'w') as o:
    chunk = line * 10000
    for _ in range((2600 << 20) // len(line) // 10000):
        o.write(chunk)
    o.write('THE REAL LAST LINE\n')
PY
fi
source "$(dirname "$(realpath "$0")")/../scripts/own-x-server.sh"
trap 'kill ${own_x_server:-} ${app:-} 2>/dev/null || true' EXIT
start_own_x_server
export QT_QPA_PLATFORM=xcb
"$program" >/dev/null 2>&1 &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quirlpad$' | head -1)
# Done when the progress dialog, which has the same title, has gone.
wait_for_work() {
    local start=$SECONDS
    sleep 3
    import -window root "$out/$1.png"
    while [[ $(xdotool search --onlyvisible --name '^Quirlpad$' | wc -l) -gt 1 ]]; do sleep 1; done
    echo "$1 took about $((SECONDS - start)) s"
}
xdotool windowfocus --sync "$window"
xdotool key ctrl+o; sleep 2; xdotool type "$file"; xdotool key Return
wait_for_work opening
xdotool windowfocus --sync "$window"; xdotool key ctrl+End; sleep 3
import -window "$window" "$out/end.png"
height=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\)/\1/p')
xdotool mousemove --window "$window" 40 $((height - 60)) click 1; sleep 1
xdotool type "CLICKED "; sleep 1
import -window "$window" "$out/typed.png"
xdotool key ctrl+s; sleep 2; xdotool key ctrl+a; xdotool type "$saved"; xdotool key Return
wait_for_work saving
echo "file $(stat -c %s "$file") bytes, saved $(stat -c %s "$saved") bytes"
echo "the typed word is at byte $(grep -a -b -o CLICKED "$saved" | cut -d: -f1) of the saved file:"
tail -c 200 "$saved" | grep -a CLICKED
