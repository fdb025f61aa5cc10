#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a screen reader meets, through the accessibility tree and its events
# on the AT-SPI bus, in the typical use under Xvfb with xdotool as the hands:
# the title a heading, the option buttons one named group, List1 saying when
# it is empty; then, as notifications once each click is over, what List1
# holds after Enter and the note of 中速 after a run on 斜め; nothing
# from a run with no speed chosen; and Enter on a chosen speed in List1
# telling the list as the focus again, its row gone.
# With a language, the window is started in it, as LANGUAGE names it, and
# what it tells is that language's; in the end, no name or description in
# the tree is left in Japanese.
#   screen_reader_x11.sh VELMORA SPEED_TEXTS CONTROL_PLACES PYTHON [LANGUAGE]
set -euo pipefail
velmora=$1 speed_texts=$2 control_places=$3 python=$4 language=${5:-}
e2e_bus=private
source "$(dirname "$0")/prologue.sh"
"$python" -c 'import pyatspi' 2>/dev/null || e2e_skip "python3-pyatspi is not installed (scripts/install-deps)"

e2e_start_xvfb 120
speeds() { "$speed_texts" $language; }
if [[ -n "$language" ]]; then
    e2e_start_app "$velmora" 100 env LANGUAGE="$language"
else
    e2e_start_app "$velmora" 100
fi
window=$(e2e_find_window)
e2e_a11y_connect

# The tree: found by the controls' places in the layout table.
# shellcheck disable=SC2046
{
    title=$(e2e_a11y_at heading $(e2e_corner Label2))
    list=$(e2e_a11y_at list $(e2e_corner List1))
    e2e_a11y_at label $(e2e_corner Label3) >/dev/null
    option=$(e2e_a11y_at "radio button" $(e2e_corner Option2))
}
echo "heading: $(e2e_a11y_name "$title")"
description() {
    e2e_a11y_call "$1" org.freedesktop.DBus.Properties.Get org.a11y.atspi.Accessible Description |
        sed -E "s/^\(<'(.*)'>,\)$/\1/"
}
[[ -n "$(description "$list")" ]] || e2e_fail "the empty List1 says nothing of being empty"
echo "List1, empty: $(description "$list")"
group=$(e2e_a11y_call "$option" org.freedesktop.DBus.Properties.Get org.a11y.atspi.Accessible Parent |
    grep -oE "'/org/a11y/atspi/accessible/[^']+'" | tr -d "'")
group_role=$(e2e_a11y_call "$group" org.a11y.atspi.Accessible.GetRoleName | sed -E "s/^\('(.*)',\)$/\1/")
[[ "$group_role" == panel && -n "$(e2e_a11y_name "$group")" ]] ||
    e2e_fail "Option2 is not within a named group but a $group_role '$(e2e_a11y_name "$group")'"
echo "Option2 in '$(e2e_a11y_name "$group")', $(description "$option")"

# A listener on the bus, as a screen reader; the program sends only what a
# listener has asked for.
events="$e2e_tmp/events"
e2e_spawn 100 "$python" -u "$here/atspi_listener.py" object:state-changed:showing \
    object:property-change:accessible-name focus: >"$events" 2>"$e2e_tmp/listener.log"
e2e_wait_until grep -q '^listening' "$events" || e2e_fail "the listener did not start: $(cat "$e2e_tmp/listener.log")"

# The notifications shown so far, by what the labels within them said.
notices() { awk -F'\t' '$1 == "object:state-changed:showing" && $2 == 1 && $3 == "notification" { print $5 }' "$events"; }
notices_are() { [[ "$(notices | wc -l)" -eq $1 ]]; }

e2e_focus "$window"
# Once the program tells the listener of the focus, it tells it all.
xdotool key --window "$window" Tab
e2e_wait_until grep -q '^focus:' "$events" || e2e_fail "the program told the listener of no focus"
xdotool key --window "$window" shift+Tab

e2e_press_enter "$window"
e2e_wait_until notices_are 1 || e2e_fail "nothing was told when Enter filled List1"
filled=$(notices | sed -n 1p)
while IFS=$'\t' read -r speed _; do
    [[ "$filled" == *"$speed"* ]] || e2e_fail "the notice after Enter, '$filled', does not name $speed"
done < <(speeds)
echo "told after Enter: $filled"

e2e_choose_speed "$window" 2
e2e_choose_oblique "$window"
e2e_press_command1 "$window"
e2e_wait_until notices_are 2 || e2e_fail "nothing was told when the run ended"
note=$(notices | sed -n 2p)
medium=$(speeds | sed -n 3p | cut -f2)
[[ "$note" == "$medium" ]] || e2e_fail "told '$note' after the run, not the note of 中速 '$medium'"
echo "told after the run: $note"

# cmdGo fills List1 anew, with no speed chosen; the run then tells nothing,
# and the next notice is cmdGo's again.
e2e_press_cmdgo "$window"
e2e_wait_until notices_are 3 || e2e_fail "nothing was told when cmdGo filled List1 again"
e2e_press_command1 "$window"
e2e_press_cmdgo "$window"
e2e_wait_until notices_are 4 || e2e_fail "nothing was told when cmdGo filled List1 a third time"
[[ "$(notices | sed -n 3,4p | sort -u)" == "$filled" ]] ||
    e2e_fail "a run with no speed chosen told '$(notices | sed -n 4p)'"
echo "a run with no speed chosen told nothing"

# Enter with the focus on a chosen speed fills List1 anew under the
# listener's place, the speed's row, which goes: the list is told as the
# focus again, which says what it now holds; and not by a notification
# besides. The role of the last focus told:
last_focus_is() { awk -F'\t' -v want="$1" '$1 == "focus:" { role = $3 } END { exit role != want }' "$events"; }
notices_after() {
    tail -n +"$(($1 + 1))" "$events" |
        awk -F'\t' '$1 == "object:state-changed:showing" && $2 == 1 && $3 == "notification"' | wc -l
}
notified_after() { [[ "$(notices_after "$1")" -ge 1 ]]; }
e2e_choose_speed "$window" 2
e2e_wait_until last_focus_is "list item" || e2e_fail "choosing 中速 in List1 told no row as the focus"
before=$(wc -l <"$events")
xdotool key --window "$window" Return
e2e_wait_until last_focus_is list ||
    e2e_fail "Enter on 中速 left the listener's place on the row it took away"
echo "told after Enter on 中速: the list as the focus"
# The notice of the next click comes after anything Enter told.
mark=$(wc -l <"$events")
e2e_press_cmdgo "$window"
e2e_wait_until notified_after "$mark" || e2e_fail "nothing was told when cmdGo filled List1 again"
[[ "$(notices_after "$before")" -eq 1 ]] ||
    e2e_fail "Enter on 中速 told what List1 holds twice, as its focus and as a notification"

if [[ -n "$language" ]]; then
    # The list filled and the note of the run shown: every name and
    # description in the tree, the window's own title aside.
    told="$e2e_tmp/told"
    while IFS=$'\t' read -r path _ _ name; do
        printf '%s\n%s\n' "$name" "$(description "$path")"
    done < <(e2e_a11y_tree) >"$told"
    left=$(grep -P '[\x{3000}-\x{30ff}\x{4e00}-\x{9fff}\x{ff00}-\x{ffef}]' "$told" || true)
    [[ -z "$left" ]] || e2e_fail "in $language, a screen reader is still told: $left"
    echo "in $language, nothing told in Japanese of $(grep -c . "$told") names and descriptions"
fi
