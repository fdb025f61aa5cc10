#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window under a Japanese locale, set as LANG, LC_ALL or LC_CTYPE, is
# the window under C.UTF-8 to the pixel, at start and once Enter has filled
# List1: fontconfig and Qt then name the faces in Japanese ("IPA Pゴシック"),
# and the program must find and draw the same ones.
set -euo pipefail
velmora=$1 control_places=$2
source "$(dirname "$0")/prologue.sh"
command -v compare >/dev/null || e2e_skip "ImageMagick is not installed (scripts/install-deps)"

e2e_start_xvfb 120

# The window's pixels into $2 once two grabs in a row agree and differ from
# the picture in $3, if given.
settled_grab() {
    local window=$1 out=$2 unlike=${3:-} i
    for ((i = 0; i < 100; i++)); do
        xwd -silent -id "$window" | convert xwd:- "png:$out.next"
        if [[ -e "$out" ]] && cmp -s "$out" "$out.next" &&
            { [[ -z "$unlike" ]] || ! cmp -s "$out" "$unlike"; }; then
            rm "$out.next"
            return 0
        fi
        mv "$out.next" "$out"
        sleep 0.1
    done
    e2e_fail "the window did not settle for $out"
}

# The window at start and after Enter under the locale assignment $1, into
# $e2e_tmp/$1-start.png and -filled.png.
grab_under() {
    local assignment=$1
    e2e_start_app "$velmora" 60 env -u LANG -u LC_ALL -u LC_CTYPE -u LANGUAGE "$assignment"
    local app_pid=$e2e_app_pid window
    window=$(e2e_find_window)
    settled_grab "$window" "$e2e_tmp/$assignment-start.png"
    e2e_focus "$window"
    e2e_press_enter "$window"
    settled_grab "$window" "$e2e_tmp/$assignment-filled.png" "$e2e_tmp/$assignment-start.png"
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
}

grab_under LANG=C.UTF-8
for assignment in LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 LC_CTYPE=ja_JP.UTF-8; do
    grab_under "$assignment"
    for moment in start filled; do
        differ=$(compare -metric AE "$e2e_tmp/LANG=C.UTF-8-$moment.png" \
            "$e2e_tmp/$assignment-$moment.png" null: 2>&1) || true
        [[ "$differ" == 0 ]] ||
            e2e_fail "under $assignment the window $moment differs from C.UTF-8's in $differ pixels"
        echo "$assignment, $moment: 0 pixels differ from C.UTF-8"
    done
done
if grep -q 'is not installed' "$e2e_tmp/app.log"; then
    e2e_fail "a face was reported missing: $(grep 'is not installed' "$e2e_tmp/app.log")"
fi
