#!/usr/bin/env bash
# Starts the real Orca on an X server, D-Bus session and accessibility bus of its own, its speech
# written to a file instead of a sound card, then has hear-with-orca.py use the editor with keys
# and check what Orca says.
# Usage: hear-with-orca.sh path/to/quirlpad
set -euo pipefail
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
lab=$(mktemp -d /tmp/quirlpad-orca.XXXXXX)
source "$here/../../scripts/own-x-server.sh"
cleanup() {
    kill $(jobs -p) ${own_x_server:-} ${DBUS_SESSION_BUS_PID:-} 2>/dev/null || true
    rm -rf "$lab"
}
trap cleanup EXIT

# speech-dispatcher's generic module, told to append each utterance to a file.
speech=$lab/speech.txt
mkdir -p "$lab/speechd/modules" "$lab/home" "$lab/runtime"
chmod 700 "$lab/runtime"
: >"$speech"
cat >"$lab/speechd/speechd.conf" <<EOF
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "logger" "sd_generic" "logger.conf"
DefaultModule logger
DefaultLanguage "en"
EOF
cat >"$lab/speechd/modules/logger.conf" <<EOF
GenericExecuteSynth "printf '%s' \'\$DATA\' >> $speech; echo >> $speech"
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "en"
DefaultVoice "en"
EOF

start_own_x_server
export HOME=$lab/home XDG_RUNTIME_DIR=$lab/runtime
unset QT_QPA_PLATFORM
eval "$(dbus-launch --sh-syntax)"
openbox >/dev/null 2>&1 &
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
speech-dispatcher --run-single --timeout 0 --config-dir "$lab/speechd" >/dev/null 2>&1 &
# Orca's first start on a fresh system reads much from a cold disk. Now and then it hangs before
# it speaks, with the editor not even started; it is then given one more start.
orca_started() {
    for _ in $(seq 600); do
        grep -q "Screen reader on" "$speech" && return 0
        sleep 0.1
    done
    return 1
}
orca -u "$lab/orca" >/dev/null 2>&1 &
orca_pid=$!
if ! orca_started; then
    kill "$orca_pid" 2>/dev/null || true
    wait "$orca_pid" 2>/dev/null || true
    orca -u "$lab/orca" >/dev/null 2>&1 &
    orca_started || { echo "Orca did not start, twice" >&2; exit 1; }
fi
# Debian's own Python, which has the AT-SPI bindings Orca depends on.
/usr/bin/python3 "$here/hear-with-orca.py" "$program" "$speech"
