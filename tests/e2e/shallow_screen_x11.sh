#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# On an X screen of 8 bits a pixel (PseudoColor), where Qt cannot paint a
# window, the program says so in one line and ends with status 1, instead
# of a black window and a stream of QPainter's complaints.
set -euo pipefail
velmora=$1
source "$(dirname "$0")/prologue.sh"

e2e_start_xvfb 60 800x600 8
# A runtime folder as a session has, so that Qt has nothing to say of it.
export XDG_RUNTIME_DIR="$e2e_tmp/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
status=0
timeout 30 "$velmora" 2>"$e2e_tmp/shallow.log" || status=$?
cat "$e2e_tmp/shallow.log" >>"$e2e_tmp/app.log"
lines=$(wc -l <"$e2e_tmp/shallow.log")
((status == 1 && lines == 1)) ||
    e2e_fail "on an 8-bit screen the program ended with status $status and $lines lines: $(head -n 5 "$e2e_tmp/shallow.log")"
grep -q '^velmora: cannot open its window: .* has 8 bits a pixel' "$e2e_tmp/shallow.log" ||
    e2e_fail "the line does not name the screen's 8 bits: $(cat "$e2e_tmp/shallow.log")"
cat "$e2e_tmp/shallow.log"
