#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Listens on the accessibility bus as a screen reader does, for the events
named on the command line (AT-SPI's names, "object:state-changed:showing"),
and prints one line for each as it comes:
"event<TAB>detail1<TAB>role<TAB>name<TAB>what the labels within it say",
asked of the program then. Prints "listening" first."""

import sys

import pyatspi


def heard(event):
    try:
        # Its own name and role kept from an earlier question would be old;
        # its labels' names are kept up to date by the events this listener
        # asks for, as a screen reader's are.
        event.source.clearCache()
        role, name = event.source.getRoleName(), event.source.name
        says = " ".join(child.name for child in event.source if child.getRoleName() == "label")
    except Exception:  # the object is gone
        role, name, says = "", "", ""
    print(f"{event.type}\t{event.detail1}\t{role}\t{name}\t{says}", flush=True)


for kind in sys.argv[1:]:
    pyatspi.Registry.registerEventListener(heard, kind)
print("listening", flush=True)
pyatspi.Registry.start()
