# SPDX-License-Identifier: MIT
# The start every end-to-end script shares, sourced right after it has named
# its arguments:
#   e2e_bus=private                    # to run on a D-Bus session of its own
#   source "$(dirname "$0")/prologue.sh"
# It brings in the display servers, the user's moves and the accessibility
# tree, and loads the program's places when the script names
# `control_places`. `here` is the scripts' folder.

here=$(dirname "$0")
# The window speaks the user's language: the scripts meet it in Japanese,
# the language it is written in, whatever the machine's locale, unless they
# name another.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
source "$here/a11y.sh"
# Runs the script again on its own bus, before anything is started.
[[ "${e2e_bus:-}" != private ]] || e2e_private_dbus "$@"
source "$here/display_servers.sh"
source "$here/x11_actions.sh"
[[ -z "${control_places:-}" ]] || e2e_load_places "$control_places"
