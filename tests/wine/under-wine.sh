#!/usr/bin/env bash
# The Windows program's real window under Wine, on an X server of its own with a window manager:
# typed text rotated and saved through the Save dialog gives the right bytes on disk, a UTF-16
# file opens and saves back byte for byte, and the About window shows its picture.
# Usage: under-wine.sh path/to/quirlpad.exe   (WINEPREFIX names the Windows to copy for it: the
# copy gets a Windows session of its own on this X server, whatever else runs in the original)
set -euo pipefail
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
source "$here/../../scripts/own-x-server.sh"
source "$here/wine-steps.sh"
cp -a "$WINEPREFIX" "$work/windows"
export WINEPREFIX=$work/windows
# Unsaved text an earlier run left would be offered.
rm -rf "$WINEPREFIX/drive_c/users/$(whoami)/AppData/Local/Quirlpad"
trap 'wineserver -k 2>/dev/null || true; kill $(jobs -p) ${own_x_server:-} 2>/dev/null || true; rm -rf "$work"' EXIT
start_own_x_server
openbox >/dev/null 2>&1 &
export WINEDEBUG=-all

wine "$program" >/dev/null 2>&1 &
program_process=$!
main=$(wait_for_window '^Quirlpad$')
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
xdotool key ctrl+a # over the text the window starts with
xdotool type --delay 100 'Hello, World 2001'
xdotool key ctrl+r
save_as "Z:$work/typed.txt"
expect_bytes "$work/typed.txt" 'Uryyb, Jbeyq 2001'

printf '\xff\xfeH\x00i\x00 \x00\xe9\x00\r\x00\n\x00' >"$work/utf16.txt"
cp "$work/utf16.txt" "$work/utf16-original.txt"
xdotool key ctrl+o
dialog=$(wait_for_window '^Open')
xdotool type --delay 60 "Z:$work/utf16.txt"
xdotool key Return
wait_gone "$dialog"
sleep 1
xdotool key ctrl+s
dialog=$(wait_for_window '^Save')
xdotool key Return
wait_gone "$dialog"
sleep 1
cmp "$work/utf16.txt" "$work/utf16-original.txt" || fail "the UTF-16 file changed on saving back"

xdotool key alt+a
about=$(wait_for_window '^About')
sleep 1
colours=$(import -window "$about" -format '%k' info:)
[[ $colours -ge 500 ]] || fail "the About window shows no picture ($colours colours)"
xdotool key Return # its Close button
wait_gone "$about"
xdotool key ctrl+q
for _ in $(seq 300); do
    kill -0 "$program_process" 2>/dev/null || break
    sleep 0.1
done
! kill -0 "$program_process" 2>/dev/null || fail "the program did not end on Ctrl+Q"
echo "passed: typed and rotated text saved, UTF-16 saved back byte for byte, About shows its" \
    "picture ($colours colours)"
