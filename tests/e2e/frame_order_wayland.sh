#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A 超低速 run on the oblique view under weston (headless), watched through
# weston's screenshots: every frame on Picture5 in order, ending on frame 3.
# weston headless has no input devices, so the moves go through the
# program's accessibility tree.
set -euo pipefail
velmora=$1 frame_watch=$2 frames=$3 control_places=$4
e2e_bus=private
source "$(dirname "$0")/prologue.sh"

e2e_start_weston 120
e2e_start_app "$velmora" 100
e2e_a11y_connect

# Controls by their places in the window: cmdGo, List1's first item, Option2.
# shellcheck disable=SC2046
{
    e2e_a11y_act "$(e2e_a11y_at "push button" $(e2e_corner cmdGo))"
    e2e_a11y_act "$(e2e_a11y_item "$(e2e_a11y_at list $(e2e_corner List1))" 0)"
    e2e_a11y_act "$(e2e_a11y_at "radio button" $(e2e_corner Option2))"
    command1=$(e2e_a11y_at "push button" $(e2e_corner Command1))
}

# A screenshot takes a good part of a frame's pause, so some frames fall
# between two of them; the order and the last frame still show.
e2e_watch_run "$frame_watch" "e2e_a11y_act $command1" --frames "$frames" --weston "$e2e_tmp/shots" \
    --min-changes 12 --max-skips 6 --failure-picture "$PWD/frame_order_wayland-failure.png"
