# SPDX-License-Identifier: MIT
# Display servers for the end-to-end tests, sourced by each test script.
# Every server runs under `timeout`, so it ends by itself should the test die,
# and is stopped by its process id when the test is done; each one gets a
# display or socket of its own, so tests can run side by side.

e2e_pids=()
e2e_tmp=$(mktemp -d "${TMPDIR:-/tmp}/velmora-e2e.XXXXXX")

# The program first, its display server last, so the program never sees its
# display vanish.
# A sanitizer's report in what the program printed fails the test, however
# the test went.
e2e_cleanup() {
    local status=$? i
    for ((i = ${#e2e_pids[@]} - 1; i >= 0; i--)); do
        kill "${e2e_pids[i]}" 2>/dev/null || true
        wait "${e2e_pids[i]}" 2>/dev/null || true
    done
    if [[ -s "$e2e_tmp/app.log" ]]; then
        if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$e2e_tmp/app.log"; then
            echo "FAIL: a sanitizer reported a fault in the program:" >&2
            status=1
        fi
        ((status == 0 || status == 77)) || tail -n 40 "$e2e_tmp/app.log" >&2
    fi
    rm -rf "$e2e_tmp"
    exit "$status"
}
trap e2e_cleanup EXIT

e2e_skip() {
    echo "SKIP: $*"
    exit 77
}

e2e_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A fault the script reports and goes on past, to report the others too; it
# ends with `exit "$e2e_faults"`, 1 once there was one.
e2e_faults=0
e2e_fault() {
    echo "FAIL: $*" >&2
    e2e_faults=1
}

# Waits up to ten seconds for the test in "$@" to hold; false if it never does.
e2e_wait_until() {
    local i
    for ((i = 0; i < 100; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}

# Runs "$@" in the background for at most $1 seconds and records its pid.
e2e_spawn() {
    local seconds=$1
    shift
    timeout --kill-after=5 "$seconds" "$@" &
    e2e_pids+=("$!")
}

# Starts Xvfb on a free display (it picks one itself and writes its number
# to a file), with a screen of $2 ("WIDTHxHEIGHT", 1280x1024 without it) and
# $3 bits a pixel (24 without it), and exports DISPLAY.
e2e_start_xvfb() {
    local seconds=${1:-300} size=${2:-1280x1024} depth=${3:-24}
    command -v Xvfb >/dev/null || e2e_skip "Xvfb is not installed (scripts/install-deps)"
    local number_file="$e2e_tmp/display"
    e2e_spawn "$seconds" Xvfb -displayfd 3 -screen 0 "${size}x${depth}" -nolisten tcp -noreset \
        3>"$number_file" 2>"$e2e_tmp/xvfb.log"
    e2e_wait_until test -s "$number_file" || e2e_fail "Xvfb did not start: $(cat "$e2e_tmp/xvfb.log")"
    export DISPLAY=":$(head -n1 "$number_file")"
    unset WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb
}

# Starts Xorg on a free display for at most $1 seconds, with the dummy
# driver's monitors side by side from the left, one a size in "$2"
# ("1366x768 3840x2160 ..."; DUMMY0, DUMMY1, ...), and exports DISPLAY: one
# X screen split into RandR monitors, as a laptop with external monitors has.
e2e_start_xorg_monitors() {
    local seconds=$1 sizes=($2)
    local xorg=/usr/lib/xorg/Xorg
    [[ -x "$xorg" ]] || e2e_skip "Xorg is not installed (scripts/install-deps)"
    [[ -e /usr/lib/xorg/modules/drivers/dummy_drv.so ]] ||
        e2e_skip "Xorg's dummy driver is not installed (scripts/install-deps)"
    local size width=0 height=0
    for size in "${sizes[@]}"; do
        width=$((width + ${size%x*}))
        ((${size#*x} > height)) && height=${size#*x}
    done
    cat >"$e2e_tmp/xorg.conf" <<CONF
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam $(((width * height * 4 + 1023) / 1024 + 16384))
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-200.0
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual $width $height
  EndSubSection
EndSection
CONF
    local number_file="$e2e_tmp/display"
    e2e_spawn "$seconds" "$xorg" -config "$e2e_tmp/xorg.conf" -configdir "$e2e_tmp" \
        -logfile "$e2e_tmp/xorg.log" -displayfd 3 -noreset -nolisten tcp -novtswitch -sharevts \
        3>"$number_file" 2>"$e2e_tmp/xorg.err"
    e2e_wait_until test -s "$number_file" ||
        e2e_fail "Xorg did not start: $(tail -n 5 "$e2e_tmp/xorg.err")"
    export DISPLAY=":$(head -n1 "$number_file")"
    unset WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb
    # A mode of each size (refreshed 30 times a second, well inside the dummy
    # driver's clock), on its own output, left to right.
    local i=0 left=0 w h mode
    local placement=()
    for size in "${sizes[@]}"; do
        w=${size%x*} h=${size#*x} mode="velmora-$size"
        xrandr --newmode "$mode" $(((w + 160) * (h + 40) * 30 / 1000))e-3 \
            "$w" $((w + 48)) $((w + 80)) $((w + 160)) "$h" $((h + 3)) $((h + 8)) $((h + 40)) \
            2>/dev/null || true
        xrandr --addmode "DUMMY$i" "$mode"
        placement+=(--output "DUMMY$i" --mode "$mode" --pos "${left}x0")
        left=$((left + w)) i=$((i + 1))
    done
    xrandr "${placement[@]}" || e2e_fail "the monitors could not be set: $(xrandr --listmonitors)"
}

# Starts openbox on the current X display for at most $1 seconds, a window
# manager that frames windows with a title bar, keeps them out of the strip a
# dock reserves and publishes the work area and each frame's extents, as a
# desktop's own does. One desktop, and nothing of the user's settings; new
# windows open on the monitor under the pointer.
e2e_start_openbox() {
    local seconds=${1:-300}
    command -v openbox >/dev/null || e2e_skip "openbox is not installed (scripts/install-deps)"
    mkdir -p "$e2e_tmp/openbox"
    cat >"$e2e_tmp/openbox/rc.xml" <<'XML'
<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <desktops><number>1</number></desktops>
  <placement><monitor>Mouse</monitor></placement>
</openbox_config>
XML
    e2e_spawn "$seconds" env XDG_CONFIG_HOME="$e2e_tmp/openbox" XDG_CACHE_HOME="$e2e_tmp/openbox" \
        openbox --config-file "$e2e_tmp/openbox/rc.xml" 2>"$e2e_tmp/openbox.log"
    e2e_wait_until e2e_window_manager_running ||
        e2e_fail "openbox did not start: $(cat "$e2e_tmp/openbox.log")"
}

# True once a window manager runs on the current X display.
e2e_window_manager_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Starts weston headless on a socket of its own, with screenshots open to
# any client (--debug), and exports WAYLAND_DISPLAY.
e2e_start_weston() {
    local seconds=${1:-300}
    command -v weston >/dev/null || e2e_skip "weston is not installed (scripts/install-deps)"
    export XDG_RUNTIME_DIR="$e2e_tmp/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    local socket="velmora-e2e-$$"
    e2e_spawn "$seconds" weston --backend=headless-backend.so --use-pixman --debug \
        --socket="$socket" --idle-time=0 --width=900 --height=840 \
        --log="$e2e_tmp/weston.log"
    e2e_wait_until test -S "$XDG_RUNTIME_DIR/$socket" ||
        e2e_fail "weston did not start: $(cat "$e2e_tmp/weston.log")"
    export WAYLAND_DISPLAY="$socket"
    unset DISPLAY
    export QT_QPA_PLATFORM=wayland
}

# Starts the program on the current display for at most $2 seconds, under
# the wrapper command in the further arguments if any; sets e2e_app_pid.
e2e_start_app() {
    local program=$1 seconds=${2:-120}
    shift 2
    e2e_spawn "$seconds" "$@" "$program" 2>>"$e2e_tmp/app.log"
    e2e_app_pid=$!
}

# The X window of the program's main window, once it is on screen.
e2e_find_window() {
    local window
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^velmora$' 2>/dev/null | head -n1) ||
        true
    [[ -n "$window" ]] || e2e_fail "the window velmora did not appear"
    echo "$window"
}

# frame_watch's rule for a run's pace, a frame every $1 ms: judged, unless
# the test runs where the frames' period is not the pause's alone
# (E2E_PACE=unjudged, the sanitized build).
e2e_pace_rule() {
    [[ ${E2E_PACE:-judged} == unjudged ]] || echo "--period $1"
}

# Runs frame_watch ($1) with the further arguments, starts the run with the
# command in $2 once it watches, and returns frame_watch's verdict.
e2e_watch_run() {
    local frame_watch=$1 start_run=$2
    shift 2
    "$frame_watch" --ready "$e2e_tmp/ready" "$@" &
    local watch_pid=$! i
    for ((i = 0; i < 250; i++)); do
        [[ -e "$e2e_tmp/ready" ]] || ! kill -0 "$watch_pid" 2>/dev/null && break
        sleep 0.1
    done
    [[ -e "$e2e_tmp/ready" ]] && $start_run
    wait "$watch_pid"
}
