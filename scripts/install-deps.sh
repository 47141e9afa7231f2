#!/usr/bin/env bash
# Installs the Debian packages Quirlpad needs, only the missing ones; this is the one list.
# Usage: install-deps.sh [group...]
#   groups: build run tests package screen-reader bench fuzz debian-root screenshots windows
# Without a group: build, run and tests. Works on minimal Debian 12 and 13 systems.
set -euo pipefail

declare -A groups
# Compiling the editor (CMake with Ninja), drawing its icons, and making its translations
# (lrelease, with lupdate for scripts/update-translations.sh; qt6-tools-dev has their CMake package).
groups[build]="cmake ninja-build g++ pkg-config qt6-base-dev libqscintilla2-qt6-dev libjpeg-dev zlib1g-dev
    libuchardet-dev
    librsvg2-bin qt6-l10n-tools qt6-tools-dev"
# What the editor loads at run time besides the libraries it links.
groups[run]="libqt6svg6 fonts-dejavu-core qt6-translations-l10n"
# The test suite: GoogleTest, a virtual X server, its tools and a window manager, a headless
# Wayland compositor with Qt's Wayland plugin, the desktop-file and manual page checkers, the
# accessibility bus and its Python client, and what mounts the small real file systems that saves
# are tried on.
groups[tests]="libgtest-dev libgmock-dev xvfb xauth x11-apps x11-utils openbox xdotool imagemagick
    weston qt6-wayland desktop-file-utils appstream man-db clang-format
    dbus at-spi2-core python3-pyatspi mount e2fsprogs libicu-dev"
# The Debian package made by Debian's own tools (dpkg-buildpackage wants build-essential), checked
# by lintian; the build group brings what it compiles with.
groups[package]="build-essential debhelper dpkg-dev lintian"
# The real screen reader, heard through a speech file: the system tests only.
groups[screen-reader]="orca speech-dispatcher dbus-x11 openbox xvfb xdotool at-spi2-core"
# The benchmarks and what they are compared with.
groups[bench]="libbenchmark-dev vim time"
# The fuzz targets: clang, and its runtime libraries with libFuzzer and the sanitizers.
groups[fuzz]="clang libclang-rt-dev"
# The README's screenshots, the dark one as a GTK desktop's dark theme gives it to Qt.
groups[screenshots]="xvfb xdotool imagemagick qt6-gtk-platformtheme"
# The Windows build: the MinGW-w64 cross compiler (POSIX threads), the host's Qt tools for the
# kit's moc, rcc and uic, zlib and GoogleTest for Windows, Wine to run what it makes (with fonts
# and a virtual X server), Qt's translations to carry inside, the kit's unpacker, the installer
# maker, and Python for the check of the DLLs the program needs.
groups[windows]="g++-mingw-w64-x86-64-posix qt6-base-dev qt6-base-dev-tools libz-mingw-w64-dev
    qt6-translations-l10n
    googletest wine wine64 fonts-wine fonts-liberation xvfb xauth xdotool imagemagick zstd nsis
    python3"
# A fresh root of another Debian release to run the suite in.
groups[debian-root]="debootstrap git"

wanted=("$@")
[[ ${#wanted[@]} -gt 0 ]] || wanted=(build run tests)
packages=()
for group in "${wanted[@]}"; do
    [[ -v "groups[$group]" ]] || { echo "unknown group: $group" >&2; exit 2; }
    packages+=(${groups[$group]}) # split on white space
done

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

install_line="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
    bash -c "$install_line"
elif command -v sudo >/dev/null 2>&1; then
    sudo bash -c "$install_line"
else
    echo "Missing packages. As root, run:" >&2
    echo "  $install_line" >&2
    exit 1
fi
