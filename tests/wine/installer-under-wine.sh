#!/usr/bin/env bash
# The installer under Wine, in a Windows of its own made for the test: it installs silently for
# the user, without administrator rights, with a Start menu entry; the installed program starts;
# the uninstaller, silent too, removes all of it.
# Usage: installer-under-wine.sh path/to/quirlpad-setup.exe
set -euo pipefail
setup=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
export WINEPREFIX
WINEPREFIX=$(mktemp -d)
source "$here/../../scripts/own-x-server.sh"
source "$here/wine-steps.sh"
trap 'wineserver -k 2>/dev/null || true; kill $(jobs -p) ${own_x_server:-} 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
start_own_x_server
openbox >/dev/null 2>&1 &
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot -i >/dev/null 2>&1

user_folder="$WINEPREFIX/drive_c/users/$(whoami)"
installed="$user_folder/AppData/Local/Programs/Quirlpad"
entry="$user_folder/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Quirlpad.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quirlpad'

wine "$setup" /S
for file in quirlpad.exe README.md uninstall.exe; do
    [[ -f "$installed/$file" ]] || fail "not installed: $file"
done
[[ -f "$entry" ]] || fail "no Start menu entry"
wine reg query "$key" /v QuietUninstallString >/dev/null 2>&1 || fail "not listed among the programs"

wine "$installed/quirlpad.exe" >/dev/null 2>&1 &
program=$!
wait_for_window '^Quirlpad$' >/dev/null
wineserver -k
wait "$program" || true

# The uninstaller copies itself away and runs from there, so its end is waited for.
wine "$installed/uninstall.exe" /S
for _ in $(seq 300); do
    [[ -e "$installed" ]] || break
    sleep 0.1
done
[[ ! -e "$installed" ]] || fail "left behind: $(ls "$installed")"
[[ ! -e "$entry" ]] || fail "the Start menu entry stays"
! wine reg query "$key" >/dev/null 2>&1 || fail "still listed among the programs"
echo "passed: installed silently for the user, started, uninstalled without a trace"
