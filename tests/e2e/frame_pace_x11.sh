#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A 超低速 run on the oblique view under Xvfb, as a user starts it, watched
# from outside the program: every frame on Picture5, in order, as far apart
# as the speed table's slowest pace where the pace is judged. With a scale
# ($6) the program draws at that device pixel ratio (QT_SCALE_FACTOR) and
# its frames are matched against the drawings made for it.
set -euo pipefail
velmora=$1 frame_watch=$2 frames=$3 speed_texts=$4 control_places=$5 scale=${6:-1}
source "$(dirname "$0")/prologue.sh"
period=$("$speed_texts" | sed -n 1p | cut -f3)
e2e_scale=$scale
((scale == 1)) || export QT_SCALE_FACTOR=$scale

e2e_start_xvfb 120 "$(e2e_screen_size)"
e2e_start_app "$velmora" 100
window=$(e2e_find_window)
e2e_focus "$window"
e2e_press_enter "$window"
e2e_choose_speed "$window" 0
e2e_choose_oblique "$window"

failure_picture=$PWD/frame_pace_x11-failure.png
((scale == 1)) || failure_picture=$PWD/frame_pace_x11_$((scale * 100))-failure.png
e2e_watch_run "$frame_watch" "e2e_press_command1 $window" --frames "$frames" --x11 "$window" --scale "$scale" \
    $(e2e_pace_rule "$period") --min-changes 20 --max-skips 3 --failure-picture "$failure_picture"
