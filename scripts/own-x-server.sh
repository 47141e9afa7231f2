# Sourced by scripts that need an X server of their own. start_own_x_server [WIDTHxHEIGHT] starts
# Xvfb (1024x768 unless told) on a display it picks itself and exports DISPLAY once that display
# answers; the server's process id is left in own_x_server, for the caller's exit trap. The
# server must not reset when a client leaves, or a connection made meanwhile fails.
start_own_x_server() {
    local number
    number=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp -noreset 3>"$number" >/dev/null 2>&1 &
    own_x_server=$!
    for _ in $(seq 300); do
        if [[ -s "$number" ]] && DISPLAY=:$(head -1 "$number") xdotool getmouselocation \
            >/dev/null 2>&1; then
            break
        fi
        sleep 0.1
    done
    export DISPLAY=:$(head -1 "$number")
    rm -f "$number"
}
