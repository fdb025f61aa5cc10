# SPDX-License-Identifier: MIT
# A user's moves on the window under X, through xdotool; sourced by the test
# scripts and the benchmarks. Points are in the window's own pixels, from the
# program's layout table as control_places prints it, times e2e_scale.

# The program's device pixel ratio (QT_SCALE_FACTOR), by which its window's
# pixels grow on the screen; a whole number.
e2e_scale=1

# Reads the places of the window and its controls from control_places.
declare -A e2e_places
e2e_load_places() {
    local name place
    while IFS=$'\t' read -r name place; do e2e_places[$name]=$place; done < <("$1")
    [[ -n "${e2e_places[window]:-}" ]] || e2e_fail "control_places printed no window"
}

# "left top width height" of a control, or of the whole window.
e2e_place() {
    [[ -n "${e2e_places[$1]:-}" ]] || e2e_fail "no place for $1 (e2e_load_places first)"
    echo "${e2e_places[$1]}"
}

# "x y" of a control's top-left corner.
e2e_corner() {
    local left top width height
    read -r left top width height <<<"$(e2e_place "$1")"
    echo "$left $top"
}

# "x y" of a point in a control on the screen: `dx`, `dy` window pixels in
# from its top-left corner, or its centre without them.
e2e_point() {
    local left top width height
    read -r left top width height <<<"$(e2e_place "$1")"
    echo "$(((left + ${2:-width / 2}) * e2e_scale)) $(((top + ${3:-height / 2}) * e2e_scale))"
}

# "WIDTHxHEIGHT" of an X screen that holds the whole window at e2e_scale, and
# at least the 1280 x 1024 of a scale of 1. Without a window manager there is
# no work area, and the window opens whole only where it leaves room for a
# panel and a title bar (128 window pixels are more than it asks).
e2e_screen_size() {
    local left top width height
    read -r left top width height <<<"$(e2e_place window)"
    local margin=$((128 * e2e_scale))
    width=$((width * e2e_scale + margin)) height=$((height * e2e_scale + margin))
    echo "$((width > 1280 ? width : 1280))x$((height > 1024 ? height : 1024))"
}

# Without a window manager nothing gives the window the keyboard: hand it
# over, as clicking into a window would on a desktop.
e2e_focus() {
    xdotool windowfocus --sync "$1"
}

e2e_click() {
    local window=$1 x=$2 y=$3
    xdotool mousemove --window "$window" "$x" "$y" click 1
}

# Clicks a control, at its centre or `dx`, `dy` in from its corner.
e2e_click_control() {
    local window=$1
    shift
    # shellcheck disable=SC2046
    e2e_click "$window" $(e2e_point "$@")
}

# cmdGo is the default button and starts with the focus.
e2e_press_enter() {
    xdotool key --window "$1" Return
}

# Holds key $2 down on window $1 until the window has been sent $3 presses
# of it, the X server's auto-repeat adding one after the other, then lets
# go: a key held as a user holds it, where `xdotool key` presses once.
e2e_hold_key() {
    local window=$1 key=$2 presses=$3
    local log="$e2e_tmp/held-$key.log"
    xev -id "$window" -event keyboard >"$log" &
    local xev_pid=$!
    xdotool keydown "$key"
    local sent=0 i
    for ((i = 0; i < 100 && sent < presses; i++)); do
        sleep 0.1
        sent=$(grep -c '^KeyPress event' "$log" || true)
    done
    xdotool keyup "$key"
    kill "$xev_pid"
    wait "$xev_pid" 2>/dev/null || true
    ((sent >= presses)) || e2e_fail "$key held for ten seconds was sent $sent presses, not $presses"
    echo "$key held: $sent presses sent"
}

# The first item of List1, a few pixels in from its top-left; the keys move
# on from there.
e2e_choose_speed() {
    local window=$1 downs=$2
    e2e_click_control "$window" List1 40 7
    local i
    for ((i = 0; i < downs; i++)); do xdotool key --window "$window" Down; done
}

# An option button by its indicator.
e2e_choose_view() { e2e_click_control "$1" "$2" 6 6; }
e2e_choose_oblique() { e2e_choose_view "$1" Option2; }
e2e_press_command1() { e2e_click_control "$1" Command1; }
e2e_press_cmdgo() { e2e_click_control "$1" cmdGo; }

# "x y width height" of window $1's client area on the screen, in the
# screen's pixels.
e2e_client_area() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x, y, w, h }'
}

# "left right top bottom" of the frame the window manager drew round window
# $1; nothing before it has.
e2e_frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS | grep -oE '[0-9]+, [0-9]+, [0-9]+, [0-9]+$' | tr -d ','
}
