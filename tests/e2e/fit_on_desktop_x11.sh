#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The whole window on a laptop's screen: 1366 x 768 at 125 %, under a real
# window manager (openbox) with a 44-pixel panel along the bottom, as on KDE.
# (a) the window's whole frame, title bar included, lies in the work area;
# (b) Tab from the start through every Tab stop puts each focused control
#     fully inside the visible client area, not under a scroll bar or the
#     panel;
# (c) with the pointer over the window, the mouse wheel brings Label5 fully
#     into view.
# Every failure is reported before the test fails.
set -euo pipefail
velmora=$1 dock_panel=$2 control_places=$3
e2e_bus=private
source "$(dirname "$0")/prologue.sh"
for program in xrdb xprop xwininfo; do
    command -v "$program" >/dev/null || e2e_skip "$program is not installed (scripts/install-deps)"
done

readonly screen=1366x768 panel=44 scale=1.25
# Pixels of the screen a measure may be off by: the accessibility tree gives
# the program's own pixels, whole ones, each 1.25 of the screen's.
readonly slack=2

e2e_start_xvfb 170 "$screen"
# Qt 6 on X11 takes its scale from Xft.dpi, as it does on a desktop set to
# 125 %: 120 dots per inch over 96. QT_SCALE_FACTOR is not needed, nor set.
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING
printf 'Xft.dpi: 120\n' | xrdb -nocpp -merge
e2e_start_openbox 170
e2e_spawn 170 "$dock_panel" "$panel" >"$e2e_tmp/panel.out"
e2e_wait_until grep -q ready "$e2e_tmp/panel.out" || e2e_fail "the panel did not appear"

# "x y width height" of the work area of the current desktop.
work_area() {
    local desktop
    desktop=$(xprop -root _NET_CURRENT_DESKTOP | grep -oE '[0-9]+$') || desktop=0
    xprop -root _NET_WORKAREA | sed 's/^.*= //' | tr -d ',' |
        awk -v d="$desktop" '{print $(4 * d + 1), $(4 * d + 2), $(4 * d + 3), $(4 * d + 4)}'
}
panel_reserved() {
    local x y width height
    read -r x y width height <<<"$(work_area)"
    ((y + height == ${screen#*x} - panel))
}
e2e_wait_until panel_reserved || e2e_fail "the window manager left the panel in the work area: $(work_area)"
read -r area_x area_y area_width area_height <<<"$(work_area)"
echo "screen $screen, Xft.dpi 120, panel $panel px: work area $area_x $area_y ${area_width}x$area_height"

e2e_start_app "$velmora" 160
window=$(e2e_find_window)

client_area() { e2e_client_area "$window"; }
frame_extents() { e2e_frame_extents "$window"; }
# The window manager frames the window, then the program may fit itself to
# what it was given: wait until the frame is there and the window holds still.
e2e_wait_until test -n "$(frame_extents)" || e2e_fail "the window manager gave the window no frame"
settled() {
    local before
    before=$(client_area)
    sleep 0.5
    [[ "$(client_area)" == "$before" ]]
}
e2e_wait_until settled || e2e_fail "the window kept moving or changing size"
read -r client_x client_y client_width client_height <<<"$(client_area)"
read -r frame_left frame_right frame_top frame_bottom <<<"$(frame_extents)"

# (a) The whole frame in the work area.
frame_x=$((client_x - frame_left)) frame_y=$((client_y - frame_top))
frame_width=$((client_width + frame_left + frame_right))
frame_height=$((client_height + frame_top + frame_bottom))
echo "frame ${frame_width}x$frame_height at $frame_x,$frame_y (title bar $frame_top px)," \
    "client ${client_width}x$client_height at $client_x,$client_y"
if ((frame_x < area_x || frame_y < area_y || frame_x + frame_width > area_x + area_width ||
    frame_y + frame_height > area_y + area_height)); then
    e2e_fault "the window's frame ${frame_width}x$frame_height at $frame_x,$frame_y does not lie in the" \
        "work area ${area_width}x$area_height at $area_x,$area_y"
fi

e2e_a11y_connect
e2e_a11y_tree >"$e2e_tmp/tree"
frame=$(awk -F'\t' '$2 == "frame" { print $1; exit }' "$e2e_tmp/tree")
[[ -n "$frame" ]] || e2e_fail "the window has no frame in the accessibility tree"

# The program really draws at 125 %: its client area holds 1.25 screen pixels
# for each of its own.
read -r _ _ own_width own_height <<<"$(e2e_a11y_screen_extents "$frame")"
awk -v d="$client_width" -v o="$own_width" -v s="$scale" 'BEGIN { r = d / o; exit !(r > s - 0.01 && r < s + 0.01) }' ||
    e2e_fail "the window is not drawn at $scale: ${client_width} screen pixels for $own_width of its own"
echo "drawn at $scale: ${own_width}x$own_height of the program's pixels in ${client_width}x$client_height"

# "x y width height" on the screen of the control at `path`.
on_screen() {
    e2e_a11y_screen_extents "$1" | awk -v s="$scale" '{ printf "%.0f %.0f %.0f %.0f\n", $1 * s, $2 * s, $3 * s, $4 * s }'
}

# The part of the client area a user sees: within the work area (the panel
# lies over the rest), and not under a scroll bar shown beside the view.
visible_area() {
    local left=$client_x top=$client_y right=$((client_x + client_width)) bottom=$((client_y + client_height))
    ((left > area_x)) || left=$area_x
    ((top > area_y)) || top=$area_y
    ((right < area_x + area_width)) || right=$((area_x + area_width))
    ((bottom < area_y + area_height)) || bottom=$((area_y + area_height))
    local path x y width height
    for path in $(awk -F'\t' '$2 == "scroll bar" { print $1 }' "$e2e_tmp/tree"); do
        e2e_a11y_has_state "$path" 25 || continue
        read -r x y width height <<<"$(on_screen "$path")"
        if ((height > width)); then
            ((x >= right)) || right=$x
        else
            ((y >= bottom)) || bottom=$y
        fi
    done
    echo "$left $top $((right - left)) $((bottom - top))"
}

# True when the screen rectangle "x y width height" lies in the visible area.
in_view() {
    local x=$1 y=$2 width=$3 height=$4 left top view_width view_height
    read -r left top view_width view_height <<<"$(visible_area)"
    ((x >= left - slack && y >= top - slack && x + width <= left + view_width + slack &&
        y + height <= top + view_height + slack))
}

# (b) Every Tab stop in view. The option buttons are one stop together.
expected_stops=$(awk -F'\t' '$1 != "window" && $1 !~ /^Label/ && $1 !~ /^Option/ { n++ }
    END { print n + 1 }' < <("$control_places"))
focused() {
    local path
    for path in $(awk -F'\t' '$2 != "application" && $2 != "frame" { print $1 }' "$e2e_tmp/tree"); do
        e2e_a11y_has_state "$path" 12 && echo "$path" && return 0
    done
    return 0
}
label_of() {
    awk -F'\t' -v p="$1" '$1 == p { print $2 " \"" $4 "\"" }' "$e2e_tmp/tree"
}
# Found by its place while the view is at the top of the form.
# shellcheck disable=SC2046
label5=$(e2e_a11y_at label $(e2e_corner Label5))

xdotool windowactivate --sync "$window" 2>/dev/null || e2e_focus "$window"
echo "visible client area: $(visible_area)"
first=$(focused)
[[ -n "$first" ]] || e2e_fail "no control has the focus at start"
current=$first stops=()
while :; do
    stops+=("$current")
    # The view may follow the focus a moment after it moved.
    for ((i = 0; i < 10; i++)); do
        read -r x y width height <<<"$(on_screen "$current")"
        in_view "$x" "$y" "$width" "$height" && break
        sleep 0.1
    done
    if in_view "$x" "$y" "$width" "$height"; then
        echo "Tab stop ${#stops[@]}: $(label_of "$current") ${width}x$height at $x,$y: in view"
    else
        echo "Tab stop ${#stops[@]}: $(label_of "$current") ${width}x$height at $x,$y: OUT OF VIEW"
        e2e_fault "Tab stop ${#stops[@]}, $(label_of "$current"), ${width}x$height at $x,$y is not inside the" \
            "visible client area $(visible_area)"
    fi
    ((${#stops[@]} <= expected_stops + 2)) || break
    xdotool key Tab
    for ((i = 0; i < 20; i++)); do
        next=$(focused)
        [[ -n "$next" && "$next" != "$current" ]] && break
        sleep 0.1
    done
    [[ -n "$next" && "$next" != "$current" ]] || e2e_fail "Tab did not move the focus on from $(label_of "$current")"
    [[ "$next" == "$first" ]] && break
    current=$next
done
((${#stops[@]} == expected_stops)) ||
    e2e_fault "Tab went through ${#stops[@]} stops before coming back to the first, not $expected_stops"

# (c) Label5 by the wheel, from the top of the form: the Tab stops may have
# left the view lower, so the wheel takes it up first, as far as it goes.
read -r left top view_width view_height <<<"$(visible_area)"
xdotool mousemove $((left + view_width / 2)) $((top + view_height / 2))
readonly most_steps=40
read -r x y width height <<<"$(on_screen "$label5")"
# One step of the wheel, button 4 up or 5 down; false when Label5 did not
# move.
wheel() {
    local before="$x $y" i
    xdotool click "$1"
    # Give the step time to move the view, if it moves it at all.
    for ((i = 0; i < 5; i++)); do
        sleep 0.1
        read -r x y width height <<<"$(on_screen "$label5")"
        [[ "$x $y" == "$before" ]] || return 0
    done
    return 1
}
for ((steps = 0; steps < most_steps; steps++)); do
    wheel 4 || break
done
echo "Label5 ${width}x$height at $x,$y after $steps wheel steps up to the top"
reached=0
for ((steps = 0; ; steps++)); do
    in_view "$x" "$y" "$width" "$height" && reached=1 && break
    ((steps < most_steps)) || break
    wheel 5 || true
done
if ((reached)); then
    echo "Label5 ${width}x$height at $x,$y in view after $steps wheel steps"
else
    e2e_fault "$most_steps wheel steps left Label5 ${width}x$height at $x,$y outside the visible client area" \
        "$(visible_area)"
fi

exit "$e2e_faults"
