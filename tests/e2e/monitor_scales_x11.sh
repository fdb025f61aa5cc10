#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window follows its monitor, on one X screen split into three RandR
# monitors of their own scales under a window manager (openbox): a laptop's
# 1366 x 768 at 100 %, a 3840 x 2160 at 200 % and a 1366 x 768 at 125 %.
# (a) started with the pointer on the 200 % monitor, it opens there whole;
# (b) dragged from monitor to monitor (xdotool windowmove), it takes the
#     size it opens at on each: the whole form where there is room, else no
#     more than the monitor holds;
# (c) a round trip over 125, 100 and 200 % leaves it as it was, to the pixel;
# (d) moved to the small monitor and fitted there in one step, as GNOME's and
#     KWin's "move to monitor" do (_NET_MOVERESIZE_WINDOW), it takes that
#     size for the desktop's, not the user's: back, it is the whole form;
# (e) a size the user chose by hand is kept where it fits, and after such a
#     move too;
# (f) its monitor re-scaled while it runs (Xft/DPI through XSETTINGS, 96 to
#     192 dots per inch and back) gives it the size for that scale, and back;
# (g) a tall panel at the foot of the laptop's monitor alone, which the
#     window manager's one work area for all monitors cannot tell: opened
#     there, the whole frame lies above it.
set -euo pipefail
velmora=$1 dock_panel=$2 control_places=$3
source "$(dirname "$0")/prologue.sh"
for program in xrandr xprop xwininfo xsettingsd wmctrl; do
    command -v "$program" >/dev/null || e2e_skip "$program is not installed (scripts/install-deps)"
done

readonly monitor_sizes="1366x768 3840x2160 1366x768"
scale=(1 2 1.25)
readonly names=(laptop external small)
e2e_start_xorg_monitors 170 "$monitor_sizes"
e2e_start_openbox 170
read -r _ _ form_width form_height <<<"$(e2e_place window)"

# "left top width height" of monitor $1 (0, 1, 2) in device pixels.
monitor() {
    xrandr --listmonitors | awk -v m="DUMMY$1" '$NF == m {
        split($3, g, /[\/x+]/); print g[5], g[6], g[1], g[3] }'
}
# The window's client area and frame, in device pixels.
client() { e2e_client_area "$window"; }
frame() { e2e_frame_extents "$window"; }
# The client's size in the logical pixels of monitor $1, as "W H".
logical() {
    local x y w h
    read -r x y w h <<<"$(client)"
    awk -v w="$w" -v h="$h" -v s="${scale[$1]}" 'BEGIN { printf "%d %d\n", w / s + 0.5, h / s + 0.5 }'
}
client_size_is() { [[ "$(client | cut -d' ' -f3-)" == "$1" ]]; }
client_size_is_not() { ! client_size_is "$1"; }
# Waits until the client size stays put for half a second; prints it.
settled() {
    local last now i
    last=$(client)
    for ((i = 0; i < 40; i++)); do
        sleep 0.5
        now=$(client)
        [[ "$now" == "$last" ]] && break
        last=$now
    done
    echo "$now"
}
# Checks the window is sized for monitor $1: the whole form where its room
# holds it, and its whole frame inside the monitor.
check_on() {
    local m=$1 what=$2 mx my mw mh x y w h l r t b lw lh
    read -r mx my mw mh <<<"$(monitor "$m")"
    read -r x y w h <<<"$(settled)"
    read -r l r t b <<<"$(frame)"
    read -r lw lh <<<"$(logical "$m")"
    echo "$what: on ${names[$m]} ($((mw))x$((mh)) at ${scale[$m]}), client ${w}x${h} device pixels, ${lw}x${lh} logical"
    if ((x - l < mx || y - t < my || x + w + r > mx + mw || y + h + b > my + mh)); then
        e2e_fault "$what: the frame ($((x - l)),$((y - t)) $((w + l + r))x$((h + t + b))) is not inside the ${names[$m]} monitor"
    fi
    # A monitor 200 logical pixels larger than the form each way has room
    # for it with any title bar, frame and panel.
    if awk -v w="$mw" -v h="$mh" -v s="${scale[$m]}" -v fw="$form_width" -v fh="$form_height" \
        'BEGIN { exit !(w / s >= fw + 200 && h / s >= fh + 200) }' &&
        [[ "$lw $lh" != "$form_width $form_height" ]]; then
        e2e_fault "$what: ${lw}x${lh} logical on the ${names[$m]} monitor, which holds the whole ${form_width}x${form_height} form"
    fi
}
# Drags the window onto monitor $1, its top-left 60 pixels in.
move_to() {
    local mx my mw mh
    read -r mx my mw mh <<<"$(monitor "$1")"
    xdotool windowmove "$window" $((mx + 60)) $((my + 60))
}

# (a) The pointer on the 200 % monitor.
export QT_SCREEN_SCALE_FACTORS="DUMMY0=${scale[0]};DUMMY1=${scale[1]};DUMMY2=${scale[2]}"
read -r mx my mw mh <<<"$(monitor 1)"
xdotool mousemove $((mx + mw / 2)) $((my + mh / 2))
e2e_start_app "$velmora" 160
app_pid=$e2e_app_pid
window=$(e2e_find_window)
check_on 1 "opened"

# (b), (c) Over every monitor and back, twice round.
declare -A first_size
for m in 0 2 1 0 1 2 0 2; do
    move_to "$m"
    check_on "$m" "moved"
    size=$(client | cut -d' ' -f3-)
    if [[ -n "${first_size[$m]:-}" && "${first_size[$m]}" != "$size" ]]; then
        e2e_fault "back on the ${names[$m]} monitor the client is $size, not ${first_size[$m]} as before"
    fi
    first_size[$m]=${first_size[$m]:-$size}
done

# (d) The desktop moves the window onto the small monitor and fits it to the
# monitor's height less a panel's, in one request.
move_to 1
settled >/dev/null
# "left top width height" of a size the desktop fits onto monitor $1.
desktop_fit() {
    local mx my mw mh
    read -r mx my mw mh <<<"$(monitor "$1")"
    echo "$((mx + 20)) $((my + 20)) $((mw * 3 / 4)) $((mh - 150))"
}
# The desktop's own move onto monitor $1.
desktop_move() {
    local x y w h
    read -r x y w h <<<"$(desktop_fit "$1")"
    wmctrl -i -r "$window" -e "0,$x,$y,$w,$h"
}
desktop_move 2
check_on 2 "moved and fitted there by the desktop"
move_to 1
check_on 1 "back from the monitor the desktop fitted it to"

# (e) Chosen by hand on the external monitor: 700 x 600 logical, which the
# laptop holds too, and the small monitor does not.
move_to 1
settled >/dev/null
xdotool windowsize "$window" 1400 1200
settled >/dev/null
move_to 0
settled >/dev/null
[[ "$(logical 0)" == "700 600" ]] || e2e_fault "the size chosen by hand is $(logical 0) on the laptop, not 700 600"
move_to 2
check_on 2 "chosen by hand, then moved to the small monitor, which does not hold it"
[[ "$(logical 2)" != "700 600" ]] || e2e_fault "the size chosen by hand is kept on the small monitor, which does not hold it"
move_to 1
settled >/dev/null
[[ "$(logical 1)" == "700 600" ]] || e2e_fault "the size chosen by hand is $(logical 1) back on the external monitor, not 700 600"
desktop_move 2
check_on 2 "chosen by hand, then moved and fitted to the small monitor by the desktop"
move_to 1
settled >/dev/null
[[ "$(logical 1)" == "700 600" ]] || e2e_fault "the size chosen by hand is $(logical 1) back from the desktop's move, not 700 600"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true

# (f) One scale for every monitor, from XSETTINGS: 96 dots per inch, then 192.
unset QT_SCREEN_SCALE_FACTORS
printf 'Xft/DPI %d\n' $((96 * 1024)) >"$e2e_tmp/xsettings"
# Not under `timeout`, which would end it a few seconds after passing it the
# first SIGHUP.
xsettingsd -c "$e2e_tmp/xsettings" 2>"$e2e_tmp/xsettingsd.log" &
xsettings_pid=$!
e2e_pids+=("$xsettings_pid")
sleep 0.5
read -r mx my mw mh <<<"$(monitor 0)"
xdotool mousemove $((mx + mw / 2)) $((my + mh / 2))
e2e_start_app "$velmora" 60
window=$(e2e_find_window)
at_96=$(settled | cut -d' ' -f3-)
printf 'Xft/DPI %d\n' $((192 * 1024)) >"$e2e_tmp/xsettings"
kill -HUP "$xsettings_pid"
scale[0]=2
e2e_wait_until client_size_is_not "$at_96" ||
    e2e_fault "the window kept its size when its monitor went from 100 to 200 %"
check_on 0 "re-scaled to 200 %"
printf 'Xft/DPI %d\n' $((96 * 1024)) >"$e2e_tmp/xsettings"
kill -HUP "$xsettings_pid"
e2e_wait_until client_size_is "$at_96" ||
    e2e_fault "back at 100 % the client is $(client | cut -d' ' -f3-), not $at_96 as before"
kill "$xsettings_pid" "$e2e_app_pid"
wait "$e2e_app_pid" 2>/dev/null || true

# (g) A panel taller than a window manager's usual guess, at the laptop's foot.
readonly panel=100
read -r mx my mw mh <<<"$(monitor 0)"
e2e_spawn 60 "$dock_panel" "$panel" "$mx" "$mw" "$((my + mh))" >"$e2e_tmp/panel.out"
e2e_wait_until grep -q ready "$e2e_tmp/panel.out" || e2e_fail "the panel did not appear"
scale[0]=1
xdotool mousemove $((mx + mw / 2)) $((my + mh / 3))
e2e_start_app "$velmora" 60
window=$(e2e_find_window)
read -r x y w h <<<"$(settled)"
read -r l r t b <<<"$(frame)"
echo "beside a ${panel}-pixel panel: client ${w}x${h} at $x,$y"
((y + h + b <= my + mh - panel)) ||
    e2e_fault "the frame reaches $((y + h + b)), into the panel from $((my + mh - panel)) down"

exit "$e2e_faults"
