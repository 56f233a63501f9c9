# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints, one JSON line each, the text changes that a screen reader hears
from the accessibility bus: the name of the element and the text inserted.
Prints "ready" once listening, and stops after SECONDS.

Usage: a11y_events.py SECONDS
"""
import json
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def heard(event):
    print(json.dumps({"name": event.source.get_name(), "inserted": event.any_data},
                     ensure_ascii=False), flush=True)


def main():
    listener = Atspi.EventListener.new(heard)
    listener.register("object:text-changed:insert")
    GLib.timeout_add(int(float(sys.argv[1]) * 1000), lambda: Atspi.event_quit())
    GLib.idle_add(lambda: print("ready", flush=True) and False)
    Atspi.event_main()
    return 0


if __name__ == "__main__":
    sys.exit(main())
