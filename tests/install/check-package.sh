#!/usr/bin/env bash
# Makes the Debian package as the README says (scripts/package.sh: dpkg-buildpackage, then lintian
# with no error or warning), installs it with apt, finds its manual page, starts the program as
# its menu entry says under Xvfb and waits for its window titled "Quirlpad", then removes the
# package and checks that none of its files is left.
set -euo pipefail
source_dir=$(realpath "$(dirname "$(realpath "$0")")/../..")
[[ $(id -u) -eq 0 ]] || { echo "needs root to install a package; skipped" >&2; exit 77; }
if dpkg-query -W -f='${Status}' quirlpad 2>/dev/null | grep -q "install ok installed"; then
    echo "a quirlpad package is installed already; skipped so as not to remove it" >&2
    exit 77
fi
work=$(mktemp -d)
app_pid=""
cleanup() {
    [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq quirlpad >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

# The suite runs the tests; the package build only makes the program.
if ! DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" "$source_dir/scripts/package.sh" "$work" \
    >"$work/package.log" 2>&1; then
    tail -n 60 "$work/package.log" >&2
    exit 1
fi
sed -n '/^== lintian/,$p' "$work/package.log"
package=$(ls "$work"/quirlpad_*_*.deb)
ls "$work"/quirlpad-dbgsym_*_*.deb >/dev/null || { echo "no debug symbols package" >&2; exit 1; }
version=$(sed -n 's/^project(Quirlpad VERSION \([^ ]*\) .*/\1/p' "$source_dir/CMakeLists.txt")
[[ $(dpkg-deb --field "$package" Version) == "$version" ]] ||
    { echo "the package's version is not the project's $version" >&2; exit 1; }
dpkg-deb --field "$package" Depends | grep -q libqt6widgets6 || { echo "no Qt in Depends" >&2; exit 1; }
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$package" >/dev/null
man --where quirlpad | grep -qx /usr/share/man/man1/quirlpad.1.gz ||
    { echo "man quirlpad finds no page of the package" >&2; exit 1; }

source "$source_dir/scripts/own-x-server.sh"
start_own_x_server
trap 'kill ${own_x_server:-} 2>/dev/null || true; cleanup' EXIT
# The command the menu entry runs; it takes no field codes.
read -ra command <<<"$(sed -n 's/^Exec=//p' /usr/share/applications/org.example.Quirlpad.desktop)"
# The program runs on this X server whatever platform the caller's environment names; the journal
# it leaves when killed goes with the scratch folder.
QT_QPA_PLATFORM=xcb XDG_STATE_HOME="$work/state" "${command[@]}" >/dev/null 2>&1 &
app_pid=$!
timeout 30 xdotool search --sync --name '^Quirlpad$' >/dev/null
echo "window found"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""

dpkg-query -L quirlpad >"$work/files"
DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq quirlpad >/dev/null
left=0
while read -r file; do
    if [[ -f "$file" || -L "$file" ]]; then
        echo "left after removal: $file" >&2
        left=1
    fi
done <"$work/files"
exit $left
