#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The typical use under Xvfb, with xdotool as the user's hands: Enter fills
# List1, "中速" and "斜め" are chosen, Command1 is pressed; the run plays on
# Picture5 and leaves it on Picture9's pixels, and Label3 holds the note.
# The accessibility tree shows the window as a frame and the boxes as images.
# Started again, the same run from Return held on Command1 plays once,
# however many times the key repeats.
# A picture of the window afterwards goes to $VELMORA_SCREENSHOT when set.
set -euo pipefail
velmora=$1 frame_watch=$2 frames=$3 speed_texts=$4 control_places=$5
e2e_bus=private
source "$(dirname "$0")/prologue.sh"

e2e_start_xvfb 120
e2e_start_app "$velmora" 100
window=$(e2e_find_window)
e2e_a11y_connect
# A screen reader meets a frame named velmora, with its pictures as images.
frame=$(e2e_a11y_at frame 0 0)
[[ "$(e2e_a11y_name "$frame")" == velmora ]] || e2e_fail "the window's frame is not named velmora"
# shellcheck disable=SC2046
{
    # Qt names the image role "graphic".
    e2e_a11y_at graphic $(e2e_corner Picture5) >/dev/null
    list=$(e2e_a11y_at list $(e2e_corner List1))
    label3=$(e2e_a11y_at label $(e2e_corner Label3))
}
[[ -z "$(e2e_a11y_name "$label3")" ]] || e2e_fail "Label3 is not empty at start"

e2e_focus "$window"
e2e_press_enter "$window"
expected=$("$speed_texts" | cut -f1 | paste -sd' ')
for ((i = 0; i < 20; i++)); do
    shown=$(e2e_a11y_tree | awk -F'\t' '$2 == "list item" { print $4 }' | paste -sd' ')
    [[ "$shown" == "$expected" ]] && break
    sleep 0.1
done
[[ "$shown" == "$expected" ]] || e2e_fail "after Enter List1 holds '$shown', not '$expected'"

e2e_choose_speed "$window" 2
e2e_choose_oblique "$window"
# 中速, the third row of the speed table.
period=$("$speed_texts" | sed -n 3p | cut -f3)
e2e_watch_run "$frame_watch" "e2e_press_command1 $window" --frames "$frames" --x11 "$window" $(e2e_pace_rule "$period") \
    --min-changes 20 --max-skips 3 --failure-picture "$PWD/use_x11-failure.png"

note=$(e2e_a11y_name "$label3")
medium=$("$speed_texts" | sed -n 3p | cut -f2)
[[ "$note" == "$medium" ]] || e2e_fail "Label3 shows '$note', not the note of 中速 '$medium'"
echo "Label3: $note"

if [[ -n "${VELMORA_SCREENSHOT:-}" ]]; then
    xwd -silent -id "$window" | convert xwd:- "png:$VELMORA_SCREENSHOT"
    echo "window saved as $VELMORA_SCREENSHOT"
fi

# Return held on Command1: the key's repeats wait behind the run, which
# blocks the window; they press nothing, and the run plays once.
kill "$e2e_app_pid"
wait "$e2e_app_pid" 2>/dev/null || true
e2e_start_app "$velmora" 100
window=$(e2e_find_window)
e2e_focus "$window"
e2e_press_enter "$window"
e2e_choose_oblique "$window"
e2e_choose_speed "$window" 2
# From List1 to Command1, the next stop.
xdotool key --window "$window" Tab
e2e_watch_run "$frame_watch" "e2e_hold_key $window Return 6" --frames "$frames" --x11 "$window" \
    $(e2e_pace_rule "$period") --min-changes 20 --max-skips 3 \
    --failure-picture "$PWD/use_x11-held-failure.png"
