# What the real-window scripts share: an X server without a screen, a sound server whose speaker
# and microphone are null sinks, the local server, and looking at and pointing into the screen.
# Sourced; the script defines `fail MESSAGE` and `shot NAME` before it calls any of these.

work=$(mktemp -d)
pids=()
session_end() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap session_end EXIT

# start_display [WIDTHxHEIGHT]: an X server on a free display, which it tells. Called again, it
# starts another, and the new one is used from then on.
start_display() {
    screen=${1:-1280x800}
    local told=$work/display.${#pids[@]}
    mkfifo "$told"
    Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$told" >>"$work/xvfb.log" 2>&1 &
    pids+=($!)
    local number
    read -r -t 20 number <"$told" || { cat "$work/xvfb.log" >&2; fail "no X server"; }
    export DISPLAY=:$number
}

# start_sound: the default speaker is the sink "speaker", the microphone hears the sink "room".
start_sound() {
    export XDG_RUNTIME_DIR=$work/run HOME=$work
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --log-target=stderr \
        --load=module-native-protocol-unix \
        --load="module-null-sink sink_name=speaker" \
        --load="module-null-sink sink_name=room" >"$work/pulse.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
    pactl info >/dev/null 2>&1 || { cat "$work/pulse.log" >&2; fail "no sound server"; }
    pactl set-default-sink speaker
    pactl set-default-source room.monitor
}

# start_server BIN_FOLDER [SERVER OPTION]...: the local server; its address is in $address.
start_server() {
    local server_fd
    exec {server_fd}< <(exec "$1/vovo-server" --port 0 "${@:2}")
    pids+=($!)
    read -r -t 20 -u "$server_fd" _ _ address || fail "the server did not start"
}

# grab [X Y W H]: one picture of the screen as a PNG, or that rectangle of it as raw RGB. Only
# the rectangle is taken, so that polling a pixel keeps the server no busier than it must be.
grab() {
    if [ $# -eq 0 ]; then
        ffmpeg -loglevel error -f x11grab -video_size "$screen" -i "$DISPLAY" -frames:v 1 -c:v png -f image2pipe -
    else
        ffmpeg -loglevel error -f x11grab -video_size "$3x$4" -grab_x "$1" -grab_y "$2" -i "$DISPLAY" \
            -frames:v 1 -f rawvideo -pix_fmt rgb24 -
    fi
}

# pixel X Y: the colour there, as "R G B".
pixel() { grab "$1" "$2" 1 1 | od -An -tu1 | xargs; }

# region X Y W H: the pixels of that rectangle, raw.
region() { grab "$@"; }

# near "R G B" R G B: whether two colours differ by at most 12 in each channel.
near() {
    local got
    read -r -a got <<<"$1"
    local want=("$2" "$3" "$4")
    for i in 0 1 2; do
        local d=$((${got[i]:-999} - want[i]))
        ((d * d <= 144)) || return 1
    done
}

# until_colour WHAT X Y R G B: waits up to 20 seconds for the colour to show at X, Y.
until_colour() {
    local what=$1 got
    for _ in $(seq 100); do
        got=$(pixel "$2" "$3")
        near "$got" "$4" "$5" "$6" && { shot "$what"; return 0; }
        sleep 0.2
    done
    fail "$what did not show: $2,$3 is ${got:-nothing}, not $4 $5 $6"
}

click() { xdotool mousemove "$1" "$2" click 1; }
