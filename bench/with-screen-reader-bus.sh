#!/usr/bin/env bash
# Runs a command on Qt's xcb platform under its own X server, D-Bus session and accessibility
# bus, with Qt's accessibility bridge on as when a screen reader listens.
# Usage: bench/with-screen-reader-bus.sh build/release/bench/editor_bench file
set -euo pipefail
source "$(dirname "$(realpath "$0")")/../scripts/own-x-server.sh"
trap 'kill ${own_x_server:-} 2>/dev/null || true' EXIT
start_own_x_server
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately & launcher=$!
    for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
        sleep 0.1
    done
    "$@"; status=$?
    kill $launcher 2>/dev/null
    exit $status' bench "$@"
