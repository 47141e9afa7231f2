#!/usr/bin/env bash
# Installs every Debian package Quirlpad needs to build, test and run; only the missing ones.
# Usage: install-deps.sh [--bench]   (--bench adds what the benchmark scripts compare against)
set -euo pipefail

packages=(
    cmake make g++ pkg-config
    qt6-base-dev libqscintilla2-qt6-dev libqt6svg6
    libjpeg-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core
    librsvg2-bin desktop-file-utils appstream dpkg-dev
    xvfb xauth x11-apps xdotool imagemagick
    clang-format
)
if [[ "${1:-}" == "--bench" ]]; then
    packages+=(vim time)
fi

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
