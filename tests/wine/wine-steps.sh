# Sourced by the scripts that drive the Windows program under Wine with xdotool.
fail() {
    echo "FAILED: $*" >&2
    import -window root "${TMPDIR:-/tmp}/under-wine-failure.png" 2>/dev/null &&
        echo "screen: ${TMPDIR:-/tmp}/under-wine-failure.png" >&2
    exit 1
}

# The id of the first visible window whose name matches, once there is one (60 s at most).
wait_for_window() {
    for _ in $(seq 600); do
        local id
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
        if [[ -n $id ]]; then
            echo "$id"
            return
        fi
        sleep 0.1
    done
    fail "no window named $1"
}

wait_gone() {
    for _ in $(seq 300); do
        xdotool getwindowname "$1" >/dev/null 2>&1 || return 0
        xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1" || return 0
        sleep 0.1
    done
    fail "window $1 stays"
}

# Saves through the Save dialog under the given Windows path.
save_as() {
    xdotool key ctrl+s
    local dialog
    dialog=$(wait_for_window '^Save')
    xdotool type --delay 60 "$1"
    xdotool key Return
    wait_gone "$dialog"
}

expect_bytes() {
    for _ in $(seq 100); do
        [[ -f $1 && $(cat "$1") == "$2" ]] && return 0
        sleep 0.1
    done
    fail "$1 holds $(od -c "$1" 2>/dev/null | head -3 | tr -s " "), expected '$2'"
}
