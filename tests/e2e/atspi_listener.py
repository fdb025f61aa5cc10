#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Listens on the accessibility bus as a screen reader does, for the events
named on the command line (AT-SPI's names, "object:state-changed:showing"),
and prints one line for each as it comes: "event<TAB>detail1<TAB>role<TAB>name",
the role and name asked of the program then. Prints "listening" first."""

import sys

import pyatspi


def heard(event):
    try:
        # A name kept from an earlier question would be an old one.
        event.source.clearCache()
        role, name = event.source.getRoleName(), event.source.name
    except Exception:  # the object is gone
        role, name = "", ""
    print(f"{event.type}\t{event.detail1}\t{role}\t{name}", flush=True)


for kind in sys.argv[1:]:
    pyatspi.Registry.registerEventListener(heard, kind)
print("listening", flush=True)
pyatspi.Registry.start()
