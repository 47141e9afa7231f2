#!/usr/bin/env bash
# Installs what is missing, makes the Debian package with Debian's own tools (dpkg-buildpackage -b
# over debian/) and checks it with lintian, which fails the script on any error or warning. The
# package is built in a copy of the tree as it stands, so the tree and its build folders stay
# untouched. DEB_BUILD_OPTIONS is dpkg-buildpackage's; by default "nocheck parallel=<cores>", as
# the suite is scripts/test.sh.
# Usage: package.sh [folder]   puts the package, its debug symbols, .buildinfo and .changes there
#                              (default build/package)
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build/package}")
export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS-nocheck parallel=$(nproc)}
groups=(build package)
[[ " $DEB_BUILD_OPTIONS " == *" nocheck "* ]] || groups+=(tests)
scripts/install-deps.sh "${groups[@]}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/quirlpad"
tar --create --file=- --exclude=./.git --exclude=./build --exclude='./build-*' --exclude='./obj-*' . |
    tar --extract --file=- --directory "$work/quirlpad"
(cd "$work/quirlpad" && dpkg-buildpackage -b -us -uc)

mkdir -p "$out"
rm -f "$out"/quirlpad_* "$out"/quirlpad-dbgsym_*
mv "$work"/quirlpad_* "$work"/quirlpad-dbgsym_* "$out"/
changes=$(ls "$out"/quirlpad_*.changes)
echo "== lintian $changes"
lintian_options=(--display-info --pedantic --display-experimental --fail-on "error,warning")
[[ $(id -u) -ne 0 ]] || lintian_options+=(--allow-root) # it reads the package only
lintian "${lintian_options[@]}" "$changes"
echo "made:" "$out"/quirlpad_*.deb "$out"/quirlpad-dbgsym_*.deb
