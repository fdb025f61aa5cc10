#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Started with standard error closed (`velmora 2>&-`), and a line to write
# to it once it is connected to the X server (that a face is
# missing: the fontconfig configuration in $3 hides it), the program opens
# its window and ends normally when it is closed: the line must not go into
# the connection to the X server.
set -euo pipefail
velmora=$1 close_window=$2 without_face=$3
# A session bus as a desktop has: without one, libdbus keeps a block to the
# end that LeakSanitizer reports when the program ends normally.
e2e_bus=private
source "$(dirname "$0")/prologue.sh"

e2e_start_xvfb 60
FONTCONFIG_FILE=$without_face timeout 30 "$velmora" 2>&- &
app_pid=$!
e2e_pids+=("$app_pid")
window=$(e2e_find_window)
"$close_window" "$window"
status=0
wait "$app_pid" || status=$?
((status == 0)) || e2e_fail "the program ended with status $status, not 0, once its window was closed"
echo "window $window opened and closed; the program ended with status 0"
